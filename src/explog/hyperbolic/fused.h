// sinh and cosh in double with fused operations, on the table of taylor.h. Only under VORN_AVX, and
// only for a window in which little cancels and nothing leaves the normal range.
#pragma once

#include "explog/exp/steps.h"
#include "explog/hyperbolic/taylor.h"

namespace vorn::explog::hyperbolic::fused {

VORN_INLINE bool in_window(double x) { return fp::magnitude_in<taylor::sinh_series_end, 640.0>(x); }

// e^r - 1, or 1 - e^-r for a direction of -1.
template <int direction>
VORN_INLINE double change(double r) {
  constexpr double c2 = direction * 0x1.ffffffffffdbdp-2;
  constexpr double c3 = 0x1.5555555555766p-3;
  constexpr double c4 = direction * 0x1.55555cf16e977p-5;
  constexpr double c5 = 0x1.11110f0d0509bp-7;
  const double r2 = r * r;
  return fp::fma(fp::fma(fp::fma(c5, r, c4), r2, fp::fma(c3, r, c2)), r2, r);
}

// e^y / 2 = node.rising + gain and e^-y / 2 = node.falling - loss.
struct Terms {
  ExponentialPairs<double> node;
  double gain;
  double loss;
};

VORN_INLINE Terms terms_of(double y) {
  constexpr Step<double> step = {0x1.71547652b82fep7, 0x1.62e42fefap-8, 0x1.cf79abc9e3b3ap-47};
  const auto [n, steps] = fp::unshift(fp::fma(y, step.per_unit, fp::shifter<double>));
  const double r = fp::fma(n, -step.lo, fp::fma(n, -step.hi, y));
  const auto node = taylor::halves_at(steps);
  return {node, node.rising.hi * change<1>(r), node.falling.hi * change<-1>(r)};
}

}  // namespace vorn::explog::hyperbolic::fused
