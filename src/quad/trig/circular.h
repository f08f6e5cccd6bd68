// What the circular functions share in radians and in degrees. An angle is a node a, a whole number
// of steps, plus a rest r of at most half a step:
//
//   sin(a + r) = sin a * cos r + cos a * sin r.
//
// One quadrant of sines serves every node, and the cosine is the sine of the next quadrant.
#pragma once

#include "quad/frame.h"

namespace vorn::quad::circular {

// Below this, x^2 / 2 is less than an eighth of a last place of 1.
inline constexpr double tiny_limit = 0x1p-57;

template <class T>
struct SinCos {
  T sin;
  T cos;
};

// Quadrants ---------------------------------------------------------------------------------------

// A number of right angles, modulo 4.
struct Quadrant {
  unsigned count;

  constexpr bool is_odd() const { return (count & 1) != 0; }
  constexpr bool is_below_axis() const { return (count & 2) != 0; }
  constexpr Quadrant next() const { return {count + 1}; }
};

// Without a branch.
VORN_INLINE Pair negate_if(bool negate, Pair x) {
  return pair::scale(x, fp::negate_if(negate, 1.0f));
}

// Nodes -------------------------------------------------------------------------------------------

// The angle that lies `offset` steps into a quadrant of `steps` steps.
template <unsigned steps>
struct Node {
  Quadrant quadrant;
  unsigned offset;

  static constexpr Node at(unsigned count) { return {{count / steps}, count % steps}; }

  // A right angle further on.
  constexpr Node next_quadrant() const { return {quadrant.next(), offset}; }

  // The number of steps to the horizontal axis: the row that holds the magnitude of the sine.
  constexpr unsigned row() const { return quadrant.is_odd() ? steps - offset : offset; }
};

// sin(node + r). At a node on an axis one product is exactly zero, so nothing cancels there.
template <unsigned steps>
VORN_INLINE Pair sine_of_sum(const Pair (&sines)[steps + 1], Node<steps> node,
                             const SinCos<Pair>& r) {
  const Pair sine = negate_if(node.quadrant.is_below_axis(), sines[node.row()]);
  const Pair left = pair::mul(sine, r.cos);
  const Pair cosine = negate_if(node.quadrant.next().is_below_axis(), sines[steps - node.row()]);
  return pair::add(left, pair::mul(cosine, r.sin));
}

// Special arguments -------------------------------------------------------------------------------

VORN_INLINE Quad cos_tiny(Rounding direction, Quad x) {
  if (fp::is_zero(x)) return one;
  signal_if_subnormal(x);
  fp::raise_inexact();
  return nudge_toward_zero(one, direction);
}

// An infinite angle is invalid, but is not reported.
VORN_INLINE Quad not_an_angle(Quad x) { return fp::is_nan(x) ? quieted(x) : invalid_operation(); }

VORN_INLINE SinCos<Quad> both(Quad value) { return {value, value}; }

}  // namespace vorn::quad::circular
