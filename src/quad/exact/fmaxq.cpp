// The larger and the smaller of two binary128 values. -0 counts as less than +0, and a NaN gives
// way to a number.
#include <vorn/quad.h>

#include <functional>

#include "quad/exact/order.h"

namespace vorn::quad {
namespace {

// Of two NaNs, the payloads are compared.
template <class Precedes>
VORN_RARE Quad choose_beside_nan(Quad x, Quad y) {
  if (fp::is_nan(x) && fp::is_nan(y))
    return quieted(Precedes()(fp::magnitude_bits(x), fp::magnitude_bits(y)) ? x : y, x, y);
  signal_if_signalling(x, y);
  return fp::is_nan(x) ? y : x;
}

template <class Precedes>
VORN_INLINE Quad choose(Quad x, Quad y) {
  if (!fp::is_normal(x) || !fp::is_normal(y)) [[unlikely]] {
    if (is_unordered(x, y)) return choose_beside_nan<Precedes>(x, y);
    signal_if_subnormal(x, y);
  }
  const Quad operands[] = {y, x};  // indexed, as a branch could not be predicted
  return operands[Precedes()(strict_rank(x), strict_rank(y))];
}

}  // namespace

VORN_EXPORT Quad __fmaxq(Quad x, Quad y) { return choose<std::greater<>>(x, y); }
VORN_EXPORT Quad __fminq(Quad x, Quad y) { return choose<std::less<>>(x, y); }

}  // namespace vorn::quad
