// A reduction in base 2, which multiplies by 1/ln2 and then needs only exact differences.
#pragma once

#include "fp/fp.h"

namespace vorn::explog::hyperbolic {

// e^y = 2^((steps + offset) / k), for k steps to the octave.
struct Position {
  int32_t steps;
  double offset;
};

// y = parts.hi + parts.lo, whose head has at most 29 bits; that of 1/ln2 has 24.
template <int k>
VORN_INLINE Position position_of(double y, fp::Pair<double> parts) {
  constexpr fp::Pair<double> per_unit = {k * 0x1.715476p0, k * 0x1.4ae0bf85ddf44p-26};
  const double leading = parts.hi * per_unit.hi;
  const auto [n, steps] = fp::round_by_shifter(leading);
  return {steps, (leading - n) + (y * per_unit.lo + parts.lo * per_unit.hi)};
}

template <int k>
VORN_INLINE Position position_of(double y) {
  return position_of<k>(y, fp::split_by_clearing<27>(y));
}

// The same in one double, which is enough for a float result.
template <int k>
VORN_INLINE Position rough_position_of(double y) {
  constexpr double per_unit = k * 0x1.71547652b82fep0;
  const double position = y * per_unit;
  const auto [n, steps] = fp::round_by_shifter(position);
  return {steps, position - n};
}

}  // namespace vorn::explog::hyperbolic
