// Binary128 rounded to an integral value, and split into that and a fraction.
#include <vorn/quad.h>

#include "quad/exact/integral.h"

namespace vorn::quad {

VORN_EXPORT Quad __ceilq(Quad x) { return round_to_integral(x, Rounding::upward); }
VORN_EXPORT Quad __floorq(Quad x) { return round_to_integral(x, Rounding::downward); }
VORN_EXPORT Quad __truncq(Quad x) { return round_to_integral(x, Rounding::toward_zero); }
VORN_EXPORT Quad __roundq(Quad x) { return round_to_integral<Ties::away>(x, Rounding::nearest); }
VORN_EXPORT Quad __nearbyintq(Quad x) { return round_to_integral(x, fp::mxcsr::rounding()); }

VORN_EXPORT Quad __rintq(Quad x) {
  if (!fp::is_finite(x) || is_integral(x)) [[unlikely]]
    return fp::is_nan(x) ? quieted(x) : x;
  return round_to_integral(x, direction_with_inexact());
}

VORN_EXPORT Quad __modfq(Quad x, Quad* integral) {
  const Quad whole = round_to_integral(x, Rounding::toward_zero);
  *integral = whole;
  if (fp::magnitude_below<1.0>(x) || fp::is_nan(x)) [[unlikely]]
    return fp::is_nan(x) ? whole : x;

  const bool negative = fp::sign_bit(x);
  const uint128_t digits = fp::bits(x) - fp::bits(whole);
  if (digits == 0) return with_sign(negative, zero);
  return narrow(normalised(negative, fp::exponent(x) + guard_bits, digits));
}

}  // namespace vorn::quad
