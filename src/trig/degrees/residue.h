// Angles in degrees so large that they are integers, and the tables of whole degrees.
#pragma once

#include "fp/fp.h"

namespace vorn::trig {

// |x| mod 360, for a finite |x| >= 2^(digits - 1). As 2^12 = 1 (mod 45), a factor of 2^12 changes
// nothing once the number is a multiple of 8.
template <class T>
VORN_INLINE unsigned residue_of_turn(const T& x) {
  using Format = fp::Format<T>;
  const auto significand = static_cast<uint64_t>(fp::fraction(x) | Format::leading_bit);
  const unsigned shift = fp::exponent(x) - Format::fraction_bits;
  const unsigned folded = shift < 3 ? shift : 3 + (shift - 3) % 12;
  return (static_cast<unsigned>(significand % 360) << folded) % 360;
}

}  // namespace vorn::trig

// Row v holds the sine and then the cosine of v degrees. Each head is rounded to nearest.
VORN_EXPORT const vorn::fp::Pair<double> __libm_sindl_cosdl_table[90][2];
