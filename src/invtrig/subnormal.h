// Rounding a magnified pair once into the subnormals.
#pragma once

#include "fp/fp.h"

namespace vorn::invtrig {

// x cut toward zero to the numbers that stay exact when they are scaled by 2^-scale into the
// subnormal range: a zero with the sign of x below the least subnormal. |x| < 2^(scale - 1021).
template <int scale>
VORN_INLINE double cut_to_subnormal_grid(double x) {
  using Format = fp::Format<double>;
  const unsigned lost_bits = scale + 1 - fp::biased_exponent(x);
  const uint64_t kept = lost_bits <= Format::fraction_bits ? fp::shift_left(~uint64_t{0}, lost_bits)
                                                           : Format::sign_mask;
  return fp::from_bits(fp::bits(x) & kept);
}

// (hi + lo) * 2^-scale, rounded once in the caller's direction, for a value that no number of the
// format holds: a subnormal result comes with underflow and a normal one without. A subnormal one
// is cut into an exact head and a rest, which alone rounds on the subnormal grid, where the head
// only moves it. The head is cut from the sum rounded in the caller's direction, so that toward
// zero the rest has the sign of the head, and rounds the same way.
template <int scale>
VORN_INLINE double unscaled(fp::Pair<double> value) {
  constexpr double down = fp::pow2(-scale);
  const double sum = value.hi + value.lo;
  if (!fp::magnitude_below<fp::pow2(scale) * fp::min_normal<double>>(sum)) return sum * down;
  const double head = cut_to_subnormal_grid<scale>(sum);
  const double rest = (value.hi - head) + value.lo;
  fp::raise_underflow();
  return head * down + rest * down;
}

}  // namespace vorn::invtrig
