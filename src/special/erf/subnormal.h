// Rounding a pair once into the subnormals.
#pragma once

#include "fp/fp.h"

namespace vorn::erfs {

// (hi + lo) 2^-scale, whose value is subnormal, rounded once: hi is scaled onto the subnormal grid,
// and the rest added there, where it rounds as the whole sum would. The result is taken to be
// inexact, as it is for every argument of the error functions.
template <int scale>
VORN_INLINE double subnormal_once(double hi, double lo) {
  constexpr double down = fp::pow2(-scale);
  constexpr double up = fp::pow2(scale);
  const double grid_part = hi * down;
  const double rest = (hi - grid_part * up) + lo;
  fp::raise_underflow();
  return grid_part + rest * down;
}

}  // namespace vorn::erfs
