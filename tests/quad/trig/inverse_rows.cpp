/*
 * Describes the inverse circular functions to the registry, in radians and in degrees. Three
 * builders fill in what related rows share, and the table at the end adds the range of each
 * function and, for degrees, its exact cases. Some arguments are aimed at slopes near multiples of
 * 1/256 or their reciprocals, passed directly as a tangent, turned into a sine, or formed as the
 * quotient of two coordinates.
 */
#include "support/registry.h"

namespace vorn::test {
namespace {

Real asind(const Real& x) { return compute(mpfr_asinu, x, 360UL); }
Real acosd(const Real& x) { return compute(mpfr_acosu, x, 360UL); }
Real atand(const Real& x) { return compute(mpfr_atanu, x, 360UL); }
Real atan2d(const Real& y, const Real& x) { return compute(mpfr_atan2u, y, x, 360UL); }

// Takes in the subnormal numbers, below 2^-16382, and the twelve normal binades above them.
const Range lowest_binades = signed_binades(0, 0x1p-16370L);

// At a node, where the reduction cancels, or halfway between two, where the rest is largest.
Real critical_slope(Random& random) {
  // With nodes 1/128 apart, an even draw lands at a node and an odd one halfway: 2/256 is a node,
  // 3/256 is not. The offset is at most 2^-13, so the slope stays clear of 0 and its reciprocal is
  // finite.
  const Real slope = Real(random.between(1, 256)) / 256 +
                     scaled(random.fraction() - 0.5, -random.between(12, 120));
  return (random.coin() ? slope : 1 / slope) * (random.coin() ? 1 : -1);
}

// One argument ------------------------------------------------------------------------------------

Reals critical_tangent(Random& random) { return {critical_slope(random)}; }

Reals critical_sine(Random& random) {
  // sin(atan t) is t / sqrt(1 + t^2), which lies inside (-1, 1), and its arcsine is the angle of
  // the critical slope: t = 1 gives about 0.7071.
  return {compute(mpfr_sin, compute(mpfr_atan, critical_slope(random)))};
}

// 1 - |x| from every binade.
Reals near_either_end(Random& random) {
  // A shift of 2 puts x between 0.5 and 0.75; one of 113 reaches the last numbers before 1, which
  // are 2^-113 apart.
  const Real x = 1 - scaled(1 + random.fraction(), -random.between(2, 113));
  return {random.coin() ? x : -x};
}

std::vector<Region> tangent_regions(double tiny_limit) {
  return {uniform(-10, 10),
          signed_binades(0x1p-14, 0x1p10),
          signed_binades(0x1p-70, 0x1p120),
          all_finite(),
          lowest_binades,
          beside(tiny_limit),
          beside(-0x1p-12),
          beside(0x1p-6),
          beside(-1),
          beside(0x1p115),
          critical_tangent};
}

// The arccosine uses this list too and is not odd, so the limit is tried with both signs.
std::vector<Region> sine_regions(double tiny_limit) {
  return {uniform(-1, 1),
          signed_binades(0x1p-14, 1),
          signed_binades(0x1p-120, 1),
          signed_binades(0, 1),
          lowest_binades,
          beside(tiny_limit),
          beside(-tiny_limit),
          beside(-0x1p-12),
          beside(0x1p-6),
          beside(-0.5),
          beside(0x1.6a0ap-1),
          near_either_end,
          critical_sine};
}

Function arctangent(const char* name, const Reference& reference, double tiny_limit) {
  return {.name = name,
          .signature = signature<Quad(Quad)>(),
          .variants = "ex e7",
          .reference = reference,
          .regions = tangent_regions(tiny_limit),
          .bound = 0.501,
          .directed_bound = 1.001};
}

Function arc_of_sine(const char* name, const Reference& reference, double tiny_limit) {
  return {.name = name,
          .signature = signature<Quad(Quad)>(),
          .variants = "ex e7",
          .reference = reference,
          .regions = sine_regions(tiny_limit),
          .bound = 0.501,
          .directed_bound = 1.001,
          .timed = {uniform(-1, 1)}};
}

// Two arguments -----------------------------------------------------------------------------------

// A point at any distance from the origin, up to 120 binades nearer to one axis than to the other.
Reals lopsided_point(Random& random) {
  const Real greater = all_finite().draw<Quad>(random);
  const Real lesser = greater * signed_binades(0x1p-120, 1).draw<Quad>(random);
  return random.coin() ? Reals{lesser, greater} : Reals{greater, lesser};
}

Reals critical_point(Random& random) {
  const Real x = uniform(-10, 10).draw<Quad>(random);
  // The signs of x and of the slope are independent, so the points fall in all four quadrants.
  return {x * critical_slope(random), x};
}

// Each pair of regions gives y and then x. With y near 2^-115 and x = -1 the angle is within about
// 2^-115 of pi; with y near -2^116 it is close to -pi/2.
Function polar_angle(const char* name, const char* variants, const Reference& reference) {
  return {.name = name,
          .signature = signature<Quad(Quad, Quad)>(),
          .variants = variants,
          .reference = reference,
          .regions = {{uniform(-10, 10), uniform(-10, 10)},
                      {all_finite(), all_finite()},
                      {lowest_binades, lowest_binades},
                      {lowest_binades, signed_binades(0x1p-10, 0x1p10)},
                      {beside(0x1p-16382L), beside(-0x1p-16382L)},
                      {beside(-3), beside(3)},
                      {beside(0x1p-115), signed_binades(0.5, 4)},
                      {beside(-0x1p116), signed_binades(0.5, 4)},
                      lopsided_point,
                      critical_point},
          .bound = 0.501,
          .directed_bound = 1.001};
}

// The limit passed to the one-argument builders only places regions beside it and leaves the
// bounds alone. __atan2dq and __atand2q share one reference, so both are held to the same values.
const Rows rows = {
    with_range(arctangent("__atanq", mpfr_atan, 0x1p-57), {-pi() / 2, pi() / 2}),
    with_exact(with_range(arctangent("__atandq", atand, 0x1p-63), {-90, 90}), {simple_number}),
    with_range(arc_of_sine("__asinq", mpfr_asin, 0x1p-56), {-pi() / 2, pi() / 2}),
    with_exact(with_range(arc_of_sine("__asindq", asind, 0x1p-65), {-90, 90}), {simple_number}),
    with_range(arc_of_sine("__acosq", mpfr_acos, 0x1p-115), {0, pi()}),
    with_exact(with_range(arc_of_sine("__acosdq", acosd, 0x1p-115), {0, 180}), {simple_number}),
    with_range(polar_angle("__atan2q", "ex e7", mpfr_atan2), {-pi(), pi()}),
    with_exact(
        with_range(polar_angle("__atan2dq", "ex e7 __internal_atan2dq", atan2d), {-180, 180}),
        {simple_pair}),
    with_exact(with_range(polar_angle("__atand2q", "ex e7", atan2d), {-180, 180}), {simple_pair}),
};

}  // namespace
}  // namespace vorn::test
