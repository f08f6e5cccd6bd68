// tan x and cot x in binary128, as quotients of the unrounded sine and cosine. Both of those keep
// their relative precision beside their zeros, so the poles need no treatment of their own.
#include <vorn/quad_trig.h>

#include "quad/trig/radians/sincosq.h"

namespace vorn::quad::circular {
namespace {

// 1/x. The next term, -x/3, would add at most 0.084 ulp.
[[gnu::noinline]] Quad cot_tiny(Rounding direction, Quad x) {
  const bool negative = fp::sign_bit(x);
  if (fp::is_zero(x)) return pole_error(Error::cot_overflow, negative, x);

  signal_if_subnormal(x);
  fp::raise_inexact();  // the reciprocal of a power of two would not
  const auto [significand, exponent] = split_scaled(x);
  return check_overflow(round_pair(pair::rcp(significand), direction, negative, -exponent),
                        Error::cot_overflow, x);
}

Quad tanq(Rounding direction, Quad x) {
  if (fp::magnitude_below<tiny_limit>(x)) [[unlikely]]
    return just_beyond(x, direction);
  if (!fp::is_finite(x)) [[unlikely]]
    return not_an_angle(x);

  const auto [sin, cos] = sincos_of_magnitude(x);
  return to_quad(pair::mul(pair::rcp(cos), sin), direction, fp::sign_bit(x));
}

Quad cotq(Rounding direction, Quad x) {
  if (fp::magnitude_below<tiny_limit>(x)) [[unlikely]]
    return cot_tiny(direction, x);
  if (!fp::is_finite(x)) [[unlikely]]
    return not_an_angle(x);

  const auto [sin, cos] = sincos_of_magnitude(x);
  return to_quad(pair::mul(pair::rcp(sin), cos), direction, fp::sign_bit(x));
}

}  // namespace

VORN_EXPORT Quad __libm___tanq_ex(Quad x) { return in_frame<tanq>(x); }
VORN_ALIAS(__libm___tanq_e7, __libm___tanq_ex);

VORN_EXPORT Quad __libm___cotq_ex(Quad x) { return in_frame<cotq>(x); }
VORN_ALIAS(__libm___cotq_e7, __libm___cotq_ex);

}  // namespace vorn::quad::circular
