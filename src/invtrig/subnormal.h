// Rounding a magnified pair once into the subnormals.
#pragma once

#include <type_traits>

#include "fp/fp.h"

namespace vorn::invtrig {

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
  using Format = fp::Format<T>;
  const T head = fp::cut_to_place(sum, Format::min_exponent - Format::fraction_bits + scale);
  fp::raise_underflow<T>();
  return fp::scaled_once(value, head, [](T part) { return part * down; });
}

}  // namespace vorn::invtrig
