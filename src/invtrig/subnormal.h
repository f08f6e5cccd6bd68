// Rounding a magnified pair once into the subnormals.
#pragma once

#include <type_traits>

#include "fp/fp.h"

namespace vorn::invtrig {

// x cut toward zero to the numbers that stay exact when they are scaled by 2^-scale into the
// subnormal range: a zero with the sign of x below the least subnormal. |x| < 2^(scale + 1) times
// the least normal number.
template <int scale, class T>
VORN_INLINE T cut_to_subnormal_grid(T x) {
  using Format = fp::Format<T>;
  const unsigned lost_bits = scale + 1 - fp::biased_exponent(x);
  const fp::Bits<T> kept = lost_bits <= Format::fraction_bits
                               ? fp::shift_left(~fp::Bits<T>{0}, lost_bits)
                               : Format::sign_mask;
  return fp::from_bits<T>(fp::bits(x) & kept);
}

// (hi + lo) * 2^-scale, rounded once in the caller's direction, for a value that no number of the
// format holds: a subnormal result comes with underflow and a normal one without. A subnormal one
// is cut into an exact head and a rest, which alone rounds on the subnormal grid, where the head
// only moves it. The head is cut from the sum rounded in the caller's direction, so that toward
// zero the rest has the sign of the head, and rounds the same way.
template <int scale, class T = double>
VORN_INLINE T unscaled(std::type_identity_t<fp::Pair<T>> value) {
  constexpr T down = fp::pow2<T>(-scale);
  const T sum = value.hi + value.lo;
  if (!fp::magnitude_below<fp::pow2<T>(scale) * fp::min_normal<T>>(sum)) return sum * down;
  const T head = cut_to_subnormal_grid<scale>(sum);
  const T rest = (value.hi - head) + value.lo;
  fp::raise_underflow<T>();
  return head * down + rest * down;
}

}  // namespace vorn::invtrig
