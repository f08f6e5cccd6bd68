// |x| = n * pi/1024 + r below 2^22, by Cody and Waite's method; above that, |x| = n * pi/2 + r.
#pragma once

#include "quad/multiword/reduction.h"
#include "quad/trig/radians/polynomials.h"
#include "quad/trig/tables.h"

namespace vorn::quad::circular {

inline constexpr double table_limit = 0x1p22;  // n stays below 2^31

using RadianNode = Node<512>;

struct TableAngle {
  RadianNode node;
  SinCos<Pair> rest;
};

// |x| - n * pi/1024. All pieces of the step but the last have at most 32 bits, so that their
// multiples are exact, and together they leave the rest its full precision beside any zero.
VORN_INLINE Pair less_steps(Pair magnitude, long double n) {
  static constexpr double minus_step[] = {
      -0x1.921fb544p-9,   -0x1.0b4611a6p-43, -0x1.3198a2ep-78,      -0x1.b839a252p-113,
      -0x1.27044534p-151, 0x1.9c5fefa2p-187, 0x1.59c4ec64ddaebp-224};

  Pair r = pair::resplit({magnitude.hi + n * minus_step[0], magnitude.lo});
  r = pair::resplit(pair::add(r, n * minus_step[1]));
  r = pair::add_lesser(r, n * minus_step[2]);
  r = pair::add_lesser(r, n * minus_step[3]);
  r = pair::add_lesser(r, n * minus_step[4]);
  r = pair::add_lesser(r, n * minus_step[5]);
  return finished(r.hi, r.lo + n * minus_step[6]);
}

// Of |x|, from poly_07_limit to table_limit.
VORN_INLINE TableAngle reduce_to_node(Quad x) {
  constexpr long double steps_per_radian = 0x1.45f306dc9c882a54p8L;

  const Pair magnitude = split(fp::abs(x));
  const auto shifted = static_cast<double>(magnitude.hi * steps_per_radian + fp::shifter<double>);
  const auto [n, count] = fp::unshift(shifted);
  return {RadianNode::at(count), sincos_by(sin_poly_04, cos_poly_04, less_steps(magnitude, n))};
}

VORN_INLINE Pair sine_of(const TableAngle& angle) {
  return sine_of_sum(__libm128_sincosq_table_512x, angle.node, angle.rest);
}

VORN_INLINE Pair cosine_of(const TableAngle& angle) {
  return sine_of_sum(__libm128_sincosq_table_512x, angle.node.next_quadrant(), angle.rest);
}

struct LargeAngle {
  Quadrant quadrant;
  Pair rest;  // within poly_12_limit
};

// Of a finite |x|, from table_limit on.
VORN_INLINE LargeAngle reduce_to_quadrant(Quad x) {
  const auto [rest, octant] = reduce_large(x);
  return {{static_cast<unsigned>(octant) / 2}, rest};
}

}  // namespace vorn::quad::circular
