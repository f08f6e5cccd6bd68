// sin y and cos y for the complex exponentials, as heads and tails of more than double precision.
//
// y = m pi/32 + u with |u| <= pi/64, and sin y = S cos u + C sin u for the node's sine S and cosine
// C. The cosine is the sine 16 nodes on. A node's cosine is a power of two P plus a slope R, so
// that P u is exact, and the head sums S + P u + R u with the errors of both sums.
#pragma once

#include "trig/kernels.h"

namespace vorn::complex {

namespace pi32 = trig::pi32;

// A sine or a cosine as head + tail.
struct Lane {
  double head;
  double tail;
};

// The reduced angle: y = m pi/32 + u - correction.
struct Reduced {
  int m;
  double u;
  double a;  // u before its last piece was taken off
  double correction;
};

VORN_INLINE Reduced reduce(double y) {
  const auto [steps, m] = fp::round_to_nearest(y * pi32::nodes_per_radian);
  const double a = y - steps * pi32::step[0];
  const double u = a - steps * pi32::step[1];
  return {m, u, a, steps * pi32::step[2] - ((a - u) - steps * pi32::step[1])};
}

// sin(t + u) for the node whose sine is B, in a lane whose derivative is D = slope + power. The
// series end with a * u for u^2. `terms` of them serve, for the precision wanted.
template <int terms>
VORN_INLINE Lane lane(const trig::SineNode& node, const Reduced& angle) {
  const auto& [m, u, a, correction] = angle;
  const double base = node.sin_head;
  const double power = node.cos_head;
  const double slope = node.cos_tail;
  const double derivative = slope + power;
  const double u2 = u * u;
  const double u4 = u2 * u2;
  double sine_series, cosine_series;
  if constexpr (terms == 4) {
    sine_series = (pi32::sin_series[0] + u2 * pi32::sin_series[1]) +
                  u4 * (pi32::sin_series[2] + a * u * pi32::sin_series[3]);
    cosine_series = (pi32::cos_series[0] + u2 * pi32::cos_series[1]) +
                    u4 * (pi32::cos_series[2] + a * u * pi32::cos_series[3]);
  } else {
    sine_series = (pi32::sin_series[0] + u2 * pi32::sin_series[1]) + u4 * pi32::sin_series[2];
    cosine_series = (pi32::cos_series[0] + u2 * pi32::cos_series[1]) + u4 * pi32::cos_series[2];
  }
  const auto [first, first_error] = fp::fast_two_sum(base, power * u);  // power * u is exact
  const auto [head, head_error] = fp::fast_two_sum(first, slope * u);
  const double u3 = u * u2;
  const double tail =
      ((((correction * (base * u - derivative) + node.sin_tail) + first_error) + head_error) +
       derivative * u3 * sine_series) +
      base * u2 * cosine_series;
  return {head, tail};
}

}  // namespace vorn::complex
