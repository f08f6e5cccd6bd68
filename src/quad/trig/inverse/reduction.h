// An angle of the upper half plane as that of a tabulated node, and a small rest.
//
// In the first octant the nodes have the slopes c = k/128, and the nearest leaves |t| <= 2^-8 in
//
//   atan(y/x) = atan c + atan t,   t = (y - c * x) / (x + c * y).
//
// The table goes on through the other three octants, so an angle is reflected by reflecting its
// node and negating t. Nothing is ever subtracted from pi/2 or pi, and nothing cancels.
#pragma once

#include "quad/trig/inverse/polynomials.h"
#include "quad/trig/tables.h"

namespace vorn::quad::inverse {

inline constexpr int nodes_per_octant = 128;
inline constexpr int right_angle_node = 2 * nodes_per_octant;
inline constexpr int straight_angle_node = 4 * nodes_per_octant;

VORN_INLINE Pair node_angle(int node) { return __libm128_atanq_table_128x[node]; }

// node_angle(node) + atan(tangent)
struct Reduced {
  int node;
  Pair tangent;
};

VORN_INLINE Pair radians_of(Reduced angle) {
  const auto [node, t] = angle;
  const Pair rest = odd_series<Grouping::by_power>(atan_poly_05, t, pair::sqr(t));
  return pair::add_lesser(node_angle(node), rest);
}

// Reflections -------------------------------------------------------------------------------------

// pi/2 - angle
VORN_INLINE Reduced complement(Reduced angle) {
  return {right_angle_node - angle.node, -angle.tangent};
}

// node_angle(whole) - angle if so asked, without a branch.
VORN_INLINE Reduced reflected_if(bool reflect, int whole, Reduced angle) {
  const int sign = 1 - 2 * reflect;
  return {reflect * whole + sign * angle.node, pair::scale(angle.tangent, sign)};
}

// The first quadrant ------------------------------------------------------------------------------

struct Node {
  int index;
  Short slope;
};

// For a slope from 0 to less than 1 + 2^-8.
VORN_INLINE Node nearest_node(long double slope) {
  const auto [steps, index] = fp::round_by_shifter(static_cast<double>(slope * nodes_per_octant));
  return {index, {steps / nodes_per_octant}};
}

// atan(y/x), for 0 < y <= x.
VORN_INLINE Reduced reduce_ratio(Pair y, Pair x) {
  const auto [node, c] = nearest_node(y.hi / x.hi);
  const Pair reciprocal = pair::rcp(pair::fma_greater(y, c, x));
  return {node, pair::mul(pair::fnma_greater(x, c, y), reciprocal)};
}

// atan z, for a positive z up to about 1.
VORN_INLINE Reduced reduce_shallow(Pair z) {
  const auto [node, c] = nearest_node(z.hi);
  const Pair reciprocal = pair::rcp(pair::fma_greater(z, c, 1.0L));
  return {node, pair::mul(pair::sub_lesser(z, c.value), reciprocal)};
}

// atan z = pi/2 - atan(1/z), for z >= 1.
VORN_INLINE Reduced reduce_steep(Pair z) {
  const auto [node, c] = nearest_node(1 / z.hi);
  const Pair reciprocal = pair::rcp(pair::add_lesser(z, c.value));
  return complement({node, pair::mul(pair::fnma_greater(z, c, 1.0L), reciprocal)});
}

}  // namespace vorn::quad::inverse
