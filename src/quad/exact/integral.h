// Rounding binary128 to an integral value, on its encoding. The fraction is a mask of low bits, and
// a carry out of them runs on into the exponent field as it should.
#pragma once

#include "quad/exact/pack.h"

namespace vorn::quad {

// From here on every value is integral.
inline constexpr double integral_limit = 0x1p112;

// The bits of x's encoding that weigh less than 1, for 1 <= |x| < 2^112.
VORN_INLINE uint128_t fraction_mask(Quad x) { return Format::fraction_mask >> fp::exponent(x); }

// Of a finite x.
VORN_INLINE bool is_integral(Quad x) {
  if (fp::magnitude_below<1.0>(x)) return fp::is_zero(x);
  return !fp::magnitude_below<integral_limit>(x) || (fp::bits(x) & fraction_mask(x)) == 0;
}

// To nearest, a tie goes to the even neighbour or away from zero.
enum class Ties : uint8_t { even, away };

// For |x| < 1.
template <Ties ties>
VORN_INLINE Quad round_fraction(Quad x, Rounding direction) {
  constexpr uint128_t half = fp::bits(Quad{0.5});
  const bool negative = fp::sign_bit(x);
  const uint128_t magnitude = fp::magnitude_bits(x);
  signal_if_subnormal(x);
  const bool to_one = direction == Rounding::nearest
                          ? magnitude > half - (ties == Ties::away)
                          : leads_away(direction, negative) & (magnitude != 0);
  return from_magnitude(negative, to_one ? fp::bits(one) : 0);
}

// Raises no inexact.
template <Ties ties = Ties::even>
VORN_INLINE Quad round_to_integral(Quad x, Rounding direction) {
  if (!fp::magnitude_in<1.0, integral_limit>(x)) [[unlikely]] {
    if (fp::magnitude_below<1.0>(x)) return round_fraction<ties>(x, direction);
    return fp::is_nan(x) ? quieted(x) : x;
  }

  // In [1, 2) the units bit is the lowest of the exponent field, which is set as it should be.
  const uint128_t mask = fraction_mask(x);
  const bool tie_rises = ties == Ties::away || (fp::bits(x) & (mask + 1)) != 0;
  const uint128_t increment = rounding_increment(mask, tie_rises, fp::sign_bit(x), direction);
  return from_encoding((fp::bits(x) + increment) & ~mask);
}

}  // namespace vorn::quad
