// The baseline arcsine and arccosine in degrees: Taylor's expansion of degree 7 around the nearest
// of 65 points in [0, 1/2]. The half-angle identity brings larger arguments there.
#pragma once

#include "invtrig/asin/common.h"
#include "invtrig/asin/taylor_tables.h"

namespace vorn::invtrig::asin {

// sqrt(z) for 1/2 <= |x| < 1: a head of 26 bits, and the rest by Newton's step to second order.
VORN_INLINE fp::Pair<double> half_angle_sine(double x) {
  const double z = haversine(x);
  const double head = fp::clear_low_bits<27>(fp::sqrt(z));
  const double half_inverse = 0.5 / head;
  const double step = (z - head * head) * half_inverse;
  return {head, step - step * step * half_inverse};
}

// A point as its distance from the centre of an expansion.
struct Offset {
  int row;
  fp::Pair<double> distance;
};

// 0 < v <= 1/2
VORN_INLINE Offset offset_of(double v) {
  const int row = static_cast<int>(v * 128);
  return {row, {v - expansions[row].centre, 0}};
}

VORN_INLINE Offset offset_of(fp::Pair<double> v) {
  const auto [row, distance] = offset_of(v.hi);
  const double total = v.lo + distance.hi;
  return {row, {total, v.lo - (total - distance.hi)}};
}

// factor * (base + asind(centre + distance)), where `angle` is asind(centre), base + angle.hi is
// exact and the factor is a power of two. The factor goes on before the last two sums, which alone
// round in the caller's direction, so that a negative one cannot turn that direction round.
VORN_INLINE double expand(double factor, double base, fp::Pair<double> angle,
                          const Expansion& expansion, fp::Pair<double> distance) {
  const double r = distance.hi;
  const auto [r_hi, r_lo] = fp::split_by_clearing<27>(r);
  const auto [slope_hi, slope_lo] = expansion.slope;
  const auto [head, error] = fp::fast_two_sum(base + angle.hi, r_hi * slope_hi);
  const double tail = ((slope_lo * r + angle.lo) + (distance.lo + r_lo) * slope_hi) + error;
  return (factor * (fp::horner(r, expansion.curve) * r * r) + factor * tail) + factor * head;
}

// Arguments below 2^-28 are scaled up, so that no part of their product with 180/pi underflows.
inline constexpr double tiny_scale = 0x1p120;
inline constexpr double tiny_unscale = 0x1p-120;

// x * 180/pi * tiny_scale
VORN_INLINE fp::Pair<double> scaled_degrees(double x) {
  constexpr auto factor = degrees_per_radian_24;
  const double scaled = x * tiny_scale;
  const auto [hi, lo] = fp::split_by_clearing<32>(scaled);
  return {factor.hi * hi, factor.lo * scaled + factor.hi * lo};
}

}  // namespace vorn::invtrig::asin
