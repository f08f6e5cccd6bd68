// x - y in binary128 if that is positive, and otherwise +0.
#include <vorn/quad.h>

#include "frame/report.h"
#include "quad/exact/order.h"
#include "quad/exact/pack.h"

namespace vorn::quad {
namespace {

// |x - y|, for finite operands that differ and are not zero. The significands stand one place down,
// for the carry. Bits are lost only where the exponents are far apart, and then little cancels.
VORN_INLINE Wide distance(Quad x, Quad y) {
  const Quad operands[] = {x, y};
  const bool swapped = fp::magnitude_bits(x) < fp::magnitude_bits(y);
  const Wide larger = widen(operands[swapped]);
  const Wide smaller = widen(operands[!swapped]);
  const uint128_t base = larger.significand >> 1;
  const uint128_t change =
      shift_right_sticky(smaller.significand, larger.exponent - smaller.exponent + 1);
  return normalised(false, larger.exponent + 1,
                    base + negated_if(larger.negative == smaller.negative, change));
}

}  // namespace

VORN_EXPORT Quad __fdimq(Quad x, Quad y) {
  if (!fp::is_normal(x) || !fp::is_normal(y)) [[unlikely]] {
    if (is_unordered(x, y)) return quieted(fp::is_nan(x) ? x : y, y);
    signal_if_subnormal(x, y);
    if (rank(x) <= rank(y)) return zero;
    if (fp::is_infinite(x) || fp::is_zero(y)) return x;
    if (fp::is_infinite(y) || fp::is_zero(x)) return with_sign(false, y);
  }
  if (rank(x) <= rank(y)) return zero;

  const auto [result, range] = pack(distance(x, y));
  return range == Range::overflow ? report(Error::fdim_overflow, result, x, y) : result;
}

}  // namespace vorn::quad
