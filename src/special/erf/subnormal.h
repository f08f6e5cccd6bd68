// Rounding a pair once into the subnormals.
#pragma once

#include "fp/fp.h"

namespace vorn::special::erf {

// (hi + lo) 2^-scale, whose value is subnormal, rounded once: hi is scaled onto the subnormal grid,
// and the rest added there, where it rounds as the whole sum would. Toward zero a rest of the other
// sign would round toward the head, so there the head is the sum cut to the grid; and parts that
// cancel would give -0 downward, so the sign is the value's. The result is taken to be inexact, as
// it is for every argument of the error functions.
template <int scale, class T>
VORN_INLINE T subnormal_once(T hi, T lo) {
  using Format = fp::Format<T>;
  constexpr T down = fp::pow2<T>(-scale);
  constexpr T up = fp::pow2<T>(scale);
  constexpr int place = Format::min_exponent - Format::fraction_bits + scale;
  const T grid_part = hi * down;
  const auto [head, rest] = fp::split_for_one_rounding<T>({hi, lo}, grid_part * up, place);
  fp::raise_underflow<T>();
  return fp::copy_sign(head * down + rest * down, hi);
}

}  // namespace vorn::special::erf
