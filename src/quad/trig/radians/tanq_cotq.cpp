// tan x and cot x in binary128, as quotients of the unrounded sine and cosine. Both of those keep
// their relative precision beside their zeros, so the poles need no treatment of their own.
#include <vorn/quad_trig.h>

#include "quad/trig/radians/sincosq.h"

namespace vorn::quad::circular {
namespace {

// cot x = 1/x - x/3 - x^3/45 - ..., where x/3 is worth up to a twelfth of a last place and x^3/45
// nothing that can be seen. With 2^239/m = q + r/m as exact_reciprocal() gives it,
//
//   cot |x| = (q + r/m - c - t) * 2^(-127 - e),   c = m * 2^(2e + 15) / 3 < 2^11,   0 < t < 2^-100.
//
// So cot |x| lies between q - d - 1 and q - d for d = floor(c - r/m), which is found in extended
// precision: it can be wrong only where c - r/m lies within 2^-50 of a whole number, that is where
// cot x lies within 2^-63 of a last place of a number or a midpoint.
[[gnu::noinline]] Quad cot_tiny(Rounding direction, Quad x) {
  const bool negative = fp::sign_bit(x);
  if (fp::is_zero(x)) return pole_error(Error::cot_overflow, negative, x);

  signal_if_subnormal(x);
  fp::raise_inexact();
  const ExactReciprocal reciprocal = exact_reciprocal(x);
  const int power = 2 * reciprocal.exponent + 15 + Format::fraction_bits;
  // Further down c < 2^-15999 counts for nothing beside r/m, which is 0 or at least 2^-113.
  const long double third =
      power > -16000 ? reciprocal.significand.hi * fp::pow2<long double>(power) / 3 : 0;
  const uint128_t r = reciprocal.remainder;
  const long double fraction = (static_cast<long double>(static_cast<uint64_t>(r >> 64)) * 0x1p64L +
                                static_cast<long double>(static_cast<uint64_t>(r))) *
                               (reciprocal.estimate.hi * 0x1p-112L);
  const long double excess = third - fraction;
  const auto whole = static_cast<int64_t>(excess);
  const int64_t below = whole - (excess < static_cast<long double>(whole));  // d

  const uint128_t quotient = reciprocal.quotient - 1 - static_cast<uint128_t>(below);
  return check_overflow(
      round_wide(with_fraction(negative, reciprocal.exponent, quotient), direction),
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
