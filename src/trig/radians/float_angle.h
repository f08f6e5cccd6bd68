// What the float functions share. They all compute in double and round once, at the end.
#pragma once

#include "fp/fp.h"
#include "trig/radians/float_tables.h"
#include "trig/radians/nodes.h"
#include "trig/radians/sincos.h"

namespace vorn::trig {

inline constexpr double pi_over_128 = 0x1.921fb54442d18p-6;

// The sine and the cosine of a node, with `nodes` of them to a half turn.
template <unsigned nodes>
VORN_INLINE SineCosine<double> at_node(unsigned node) {
  constexpr unsigned stride = 256 / nodes;
  return {pi256_sines[row_of<Wave::sine, 512>(node * stride)],
          pi256_sines[row_of<Wave::cosine, 512>(node * stride)]};
}

// Runs the body rounding to nearest, and rounds its result to float in the caller's direction.
template <auto body, class Argument>
VORN_INLINE float narrowed_from_nearest(Argument x) {
  return static_cast<float>(fp::opaque(fp::in_nearest<body>(x)));
}

// |x| < 2^-12, where the sine lies between x and its neighbour toward zero.
VORN_INLINE float tiny_sinf(float x) { return static_cast<float>(x * 0x1.fffffff8p-1); }

// x * 128/pi modulo 256, for a finite |x| >= 2^15. The head is below 2^39, and the tail below 1/4.
VORN_INLINE fp::Pair<double> large_in_steps(float x) {
  const ReciprocalPieces& reciprocal = pi128_reciprocals[(fp::exponent(x) - 15) / 8];
  const auto [sum, error] = fp::fast_two_sum(x * reciprocal.head, x * reciprocal.middle);
  return {sum, error + x * reciprocal.tail};
}

// The angle (node + fraction) * pi/128.
struct Steps {
  int node;
  double fraction;
};

// For a finite x, while rounding to nearest.
VORN_INLINE Steps steps_of(float x) {
  constexpr double reciprocal_hi = 0x1.45f306ep5;  // of 28 bits: its product with x is exact
  constexpr double reciprocal_lo = -0x1.b1bbead603d8bp-26;
  fp::Pair<double> steps;
  if (fp::magnitude_below<0x1p21>(x)) [[likely]]
    steps = {x * reciprocal_hi, x * reciprocal_lo};
  else
    steps = large_in_steps(x);
  const auto [whole, node] = fp::round_by_shifter(steps.hi);
  return {node, steps.lo + (steps.hi - whole)};
}

}  // namespace vorn::trig
