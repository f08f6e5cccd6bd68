// A binary128 value taken apart into its exponent and its significand.
#include <vorn/quad.h>

#include <limits>

#include "frame/report.h"
#include "quad/rounding.h"

namespace vorn::quad {
namespace {

// floor(log2 |x|), for a finite x other than zero.
VORN_INLINE int true_exponent(Quad x) {
  if (fp::is_normal(x)) [[likely]]
    return fp::exponent(x);
  fp::raise_denormal();
  return widen(x).exponent;
}

// x moved into the binade of 2^exponent. A zero or an infinity stays as it is.
VORN_INLINE Quad into_binade(Quad x, int exponent) {
  if (fp::is_normal(x)) [[likely]]
    return from_encoding(fp::bits(fp::with_exponent(x, exponent)));
  if (!fp::is_subnormal(x)) return fp::is_nan(x) ? quieted(x) : x;
  fp::raise_denormal();
  return narrow({fp::sign_bit(x), exponent, widen(x).significand});
}

// Every int is a double, whose encoding needs only to be widened.
VORN_INLINE Quad from_integer(int n) {
  const double value = n;
  const uint64_t rebias = uint64_t{Format::bias - fp::Format<double>::bias} << 48;
  const uint64_t magnitude = (fp::magnitude_bits(value) >> 4) + rebias;
  return from_words((magnitude & -uint64_t{n != 0}) | uint64_t{n < 0} << 63, 0);
}

VORN_INLINE bool has_exponent(Quad x) { return fp::is_normal(x) || fp::is_subnormal(x); }

VORN_RARE int ilogb_rare(Quad x) {
  if (fp::is_infinite(x)) return std::numeric_limits<int>::max();
  int result = std::numeric_limits<int>::min();
  signal_if_signalling(x);
  if (fp::is_zero(x)) __libm_error_support(&x, &x, &result, code_of<Quad>(Error::ilogb_zero));
  return result;
}

VORN_RARE Quad logb_rare(Quad x) {
  if (!fp::is_zero(x)) return fp::is_nan(x) ? quieted(x) : infinity;
  fp::raise_divide_by_zero();
  return report(Error::logb_zero, with_sign(true, infinity), x);
}

}  // namespace

VORN_EXPORT int __ilogbq(Quad x) { return has_exponent(x) ? true_exponent(x) : ilogb_rare(x); }

VORN_EXPORT Quad __logbq(Quad x) {
  return has_exponent(x) ? from_integer(true_exponent(x)) : logb_rare(x);
}

VORN_EXPORT Quad __frexpq(Quad x, int* exponent) {
  *exponent = has_exponent(x) ? true_exponent(x) + 1 : 0;
  return into_binade(x, -1);
}

VORN_EXPORT Quad __significandq(Quad x) { return into_binade(x, 0); }

}  // namespace vorn::quad
