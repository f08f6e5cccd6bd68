// Rounding a pair once into the subnormals.
#pragma once

#include "fp/fp.h"

namespace vorn::special::erf {

// (hi + lo) 2^-scale, whose value is subnormal, rounded once: hi is scaled onto the subnormal grid,
// and the rest added there, where it rounds as the whole sum would. The result is taken to be
// inexact, as it is for every argument of the error functions.
template <int scale, class T>
VORN_INLINE T subnormal_once(T hi, T lo) {
  constexpr T down = fp::pow2<T>(-scale);
  constexpr T up = fp::pow2<T>(scale);
  const T grid_part = hi * down;
  const T rest = (hi - grid_part * up) + lo;
  fp::raise_underflow<T>();
  return grid_part + rest * down;
}

}  // namespace vorn::special::erf
