// ln |x + iy| in binary128, which the logarithms, the power and the inverse functions share.
//
// Near the unit circle, ln |z| = log1p(x^2 + y^2 - 1) / 2, with the squares formed exactly, so that
// the difference from 1 loses nothing. Far from 1, the parts are scaled by a power of two, so that
// the modulus neither overflows nor loses bits below the normal range.
#pragma once

#include "complex/quad/arithmetic.h"

namespace vorn::complex::quad {

// Beyond these the modulus is scaled by 2^-octaves or 2^octaves.
inline constexpr Quad scaled_octaves = 8000;
inline constexpr Quad scaled_above = 0x1p8000Q;
inline constexpr Quad scaled_below = 0x1p-8000Q;

// A square of a part smaller than this would underflow.
inline constexpr Quad square_underflows = 0x1p-8191Q;

// x^2 + y^2 - 1 for |y| <= |x| < 2, or 2x + x^2 + y^2 with `shift` = 2x. A square that would
// underflow adds less than the rounding of the others, unless it is all there is.
VORN_INLINE Quad sum_of_squares_and(Quad shift, Quad larger, Quad smaller) {
  Expansion first = exact_square(larger);
  Expansion second = {zero, zero};
  if (!fp::magnitude_below<square_underflows>(smaller))
    second = exact_square(smaller);
  else if (fp::is_zero(shift) && fp::is_zero(larger))
    return mul(smaller, smaller);
  const Expansion leading = two_sum(shift, first.high);
  const Expansion total = two_sum(leading.high, second.high);
  return add(total.high, add(add(add(leading.low, total.low), first.low), second.low));
}

// ln |z| = ln |z 2^-n| + n ln 2, where n ln 2 errs by half an ulp.
VORN_INLINE Quad scaled_log_of_modulus(Quad x, Quad y, Quad factor, Quad octaves) {
  const Quad log_of_scaled = __logq(__hypotq(mul(x, factor), mul(y, factor)));
  return add(log_of_scaled, mul(octaves, ln2));
}

VORN_INLINE Quad log_of_modulus(Quad x, Quad y) {
  const Quad larger = fp::magnitude_bits(x) >= fp::magnitude_bits(y) ? fp::abs(x) : fp::abs(y);
  const Quad smaller = fp::magnitude_bits(x) >= fp::magnitude_bits(y) ? fp::abs(y) : fp::abs(x);
  if (fp::magnitude_in<half, two>(larger)) {
    const Quad excess = sum_of_squares_and(minus_one, larger, smaller);  // in [-0.75, 7)
    // A sum that is not zero is a multiple of 2^-226 here, so a zero is exact: |z| is 1, and its
    // logarithm +0 also where rounding downward gave the sum the sign of -1.
    if (fp::is_zero(excess)) return zero;
    if (less_equal(excess, three)) return mul(__log1pq(excess), half);
  }
  if (fp::is_finite(larger) && !fp::is_zero(larger)) {
    if (greater_equal(larger, scaled_above))
      return scaled_log_of_modulus(x, y, scaled_below, scaled_octaves);
    if (less(larger, scaled_below))
      return scaled_log_of_modulus(x, y, scaled_above, negate(scaled_octaves));
  }
  return __logq(__hypotq(x, y));
}

}  // namespace vorn::complex::quad
