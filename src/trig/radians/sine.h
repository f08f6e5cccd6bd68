// The complete algorithm of sin, cos and sincos. pi32.h has the mathematics.
#pragma once

#include "trig/radians/nodes.h"
#include "trig/radians/pi32.h"
#include "trig/reduction/window.h"

namespace vorn::trig::pi32 {

// Between these limits an argument is measured from its node directly. Below, r^4 would underflow;
// above, the three pieces of pi/32 would not do.
inline constexpr double tiny_limit = 0x1p-252;
inline constexpr double direct_limit = 0x1.6p16;

// The angle index * pi/32 + r - excess.
struct Angle {
  int index;
  double r;
  double excess;
  double rough_r;  // good enough for the highest terms, and known sooner
};

template <RoundingRule round>
VORN_INLINE Angle locate(double x) {
  const auto [k, index] = round(x * nodes_per_radian);
  const double rough_r = x - k * step[0];
  const auto [r, error] = fp::fast_two_difference(rough_r, k * step[1]);
  return {index, r, k * step[2] - error, rough_r};
}

// For the angle nodes * pi/32 + x.
template <RoundingRule round>
VORN_INLINE Angle locate_after(int nodes, fp::Pair<double> x) {
  Angle angle = locate<round>(x.hi);
  angle.index += nodes;
  angle.excess -= x.lo;
  return angle;
}

template <RoundingRule round>
VORN_INLINE Angle locate_by_window(double x) {
  constexpr fp::Pair<double> quarter_pi = {0x1.921fb4p-1, 0x1.4442d18469899p-25};
  const auto [octants, remainder] = reduce_by_window<Sector::octant>(x, quarter_pi);
  return locate_after<round>(octants * (nodes_per_quadrant / 2), remainder);
}

// A sine before its last four additions, in the order in which they are made.
struct Terms {
  double correction;
  double head_error;
  double odd;
  double even;
  double head;

  VORN_INLINE double sum() const { return (((correction + head_error) + odd) + even) + head; }
};

template <Wave wave>
VORN_INLINE Terms terms_of(const Angle& angle) {
  const double r = angle.r;
  const double r2 = r * r;
  const auto series = [&](const double(&c)[4]) {
    return (c[0] + c[1] * r2) + (c[2] + (c[3] * angle.rough_r) * r) * (r2 * r2);
  };

  const SineNode& at = node(angle.index + (wave == Wave::cosine ? nodes_per_quadrant : 0));
  const double cosine = at.cos_tail + at.cos_head;
  const auto partial = fp::fast_two_sum(at.sin_head, at.cos_head * r);
  const auto head = fp::fast_two_sum(partial.hi, at.cos_tail * r);
  return {.correction = (angle.excess * (at.sin_head * r - cosine) + at.sin_tail) + partial.lo,
          .head_error = head.lo,
          .odd = series(sin_series) * ((cosine * r) * r2),
          .even = series(cos_series) * (at.sin_head * r2),
          .head = head.hi};
}

// |x| < tiny_limit. A subnormal result is rounded; a normal one is x in every direction, but at
// the smallest normal number, whose sine lies just below it: 2^55 x - x rounds to 2^55 x or its
// neighbour toward zero, and the scaling back to a subnormal toward zero, with underflow.
VORN_INLINE double tiny_sine(double x) {
  if (!fp::is_normal(x)) return x * 0x1.fffffffffffffp-1;
  if (fp::magnitude_below<0x1.0000000000001p-1022>(x)) return (x * 0x1p55 - x) * 0x1p-55;
  fp::raise_inexact();
  return x;
}

VORN_INLINE double tiny_cosine(double x) { return 1 - fp::abs(x); }

}  // namespace vorn::trig::pi32
