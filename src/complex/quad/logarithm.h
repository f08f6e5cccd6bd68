// ln |x + iy| in binary128, which the logarithms, the power and the inverse functions share.
//
// Near the unit circle, ln |z| = log1p(x^2 + y^2 - 1) / 2, with the squares formed exactly, so that
// the difference from 1 loses nothing. Far from 1, the parts are scaled by a power of two, so that
// the modulus neither overflows nor loses bits below the normal range.
#pragma once

#include <algorithm>
#include <array>

#include "complex/quad/arithmetic.h"

namespace vorn::complex::quad {

// Beyond these the modulus is scaled by 2^-octaves or 2^octaves.
inline constexpr Quad scaled_octaves = 8000;
inline constexpr Quad scaled_above = 0x1p8000Q;
inline constexpr Quad scaled_below = 0x1p-8000Q;

// A square of a part smaller than this would underflow.
inline constexpr Quad square_underflows = 0x1p-8191Q;

// The sum of the terms, each exact, rounded to nearest. Each pass of two-sums keeps the sum, moves
// its rounding into the last term and the errors into the others; after three, what the others
// carry is found to within 2^-436 of the terms' magnitudes summed, and the result lies within half
// an ulp of the sum and that. Where x^2 + y^2 - 1 cancels, y^2 is at least 2^-113 and the terms'
// last bits no finer than 2^-338, so that a sum other than zero lies far above 2^-436, however
// deep the cancellation. Each two-sum is exact only when rounding to nearest.
template <size_t count>
VORN_INLINE Quad sum_to_nearest(std::array<Quad, count> terms) {
  for (int pass = 0; pass < 3; ++pass) {
    for (size_t i = 1; i < count; ++i) {
      const Expansion sum = two_sum(terms[i], terms[i - 1]);
      terms[i] = sum.high;
      terms[i - 1] = sum.low;
    }
  }
  Quad rest = terms[0];
  for (size_t i = 1; i + 1 < count; ++i) rest = add(rest, terms[i]);
  return add(terms[count - 1], rest);
}

VORN_RARE inline Quad sum_of_cancelling_terms(Quad a, Quad b, Quad c, Quad d, Quad e) {
  return sum_to_nearest<5>({a, b, c, d, e});
}

// x^2 + y^2 - 1 for |y| <= |x| < 2, or 2x + x^2 + y^2 with `shift` = 2x, rounded to nearest: the
// squares are exact, and so is their sum until it rounds. A square that would underflow adds less
// than the rounding of the others, unless it is all there is.
VORN_INLINE Quad sum_of_squares_and_in_nearest(Quad shift, Quad larger, Quad smaller) {
  // With both squares below the normal range, 2x is the sum where it is not zero or as small as
  // they are, and a zero leaves the caller the square of the other part.
  if (fp::magnitude_below<square_underflows>(larger)) {
    if (fp::is_zero(shift)) return zero;
    return add(shift, mul(larger, larger));
  }
  const Expansion first = exact_square(larger);
  Expansion second = {zero, zero};
  if (!fp::magnitude_below<square_underflows>(smaller)) second = exact_square(smaller);
  const Expansion leading = two_sum(shift, first.high);
  const Expansion total = two_sum(leading.high, second.high);
  // Unless the leading terms cancel to 2^-56 of the largest, the low parts, each within 2^-111 of
  // it, round by less than 2^-160 of the sum here.
  const int largest = std::max(fp::biased_exponent(shift), fp::biased_exponent(first.high));
  if (fp::biased_exponent(total.high) > largest - 56) [[likely]]
    return add(total.high, add(add(add(leading.low, total.low), first.low), second.low));
  return sum_of_cancelling_terms(second.low, first.low, leading.low, total.low, total.high);
}

// The direction is read from MXCSR, since the sum may be exact, as at 1 + 0i.
VORN_INLINE Quad sum_of_squares_and(Quad shift, Quad larger, Quad smaller) {
  return fp::in_nearest<sum_of_squares_and_in_nearest, fp::Probe::mxcsr>(shift, larger, smaller);
}

// ln(1 + y^2)/2 where the other terms of the sum cancel: for a y whose square lies below the normal
// range, y^2/2 less a part of it far below its ulp, so that the product y (y/2) rounds as the
// value does, unless it is exact, where downward and toward zero go a place below. y/2 is exact
// wherever the product can be other than zero or the least subnormal, and (y 2^8192)^2 normal
// wherever it is not zero. Any other y leaves |z| = 1, and +0.
VORN_INLINE Quad half_log_of_one_and_square(Quad y) {
  const Quad part = fp::abs(y);
  if (fp::is_zero(part) || !fp::magnitude_below<square_underflows>(part)) return zero;
  const Quad product = mul(part, mul(part, half));
  fp::raise_underflow();
  if (fp::is_zero(product)) return product;
  const Expansion square = exact_square(mul(part, 0x1p8192Q));  // y 2^8192 is exact, below 2
  const Quad magnified = mul(mul(product, 0x1p8192Q), 0x1p8193Q);
  const bool exact = fp::is_zero(square.low) && equal(magnified, square.high);
  const fp::Rounding direction = fp::mxcsr::rounding();
  if (exact && (direction == fp::Rounding::downward || direction == fp::Rounding::toward_zero))
    return fp::from_bits<Quad>(fp::bits(product) - 1);
  return product;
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
    // A zero is exact: x^2 + y^2 is 1 only on an axis, where x is 1 and y^2 is zero or lies below
    // the normal range, where it was left out.
    if (fp::is_zero(excess)) return half_log_of_one_and_square(smaller);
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
