/*
 * Describes the circular functions to the registry, those of radians and then those of degrees.
 * Each row ties an exported name to a reference computed with MPFR, the regions that supply its
 * arguments and the error bounds it must keep. The radian rows share one list of regions and the
 * degree rows another, so a change to either list reaches five functions.
 */
#include "support/registry.h"

namespace vorn::test {
namespace {

// Radians -----------------------------------------------------------------------------------------

// The arguments nearest to the zeros and poles, on both sides of the table's limit.
Reals nearest_to_quadrants(Random& random) {
  // The multiple of pi/2 is drawn below a random power of two, so small multiples stay common
  // beside those near 2^40. As pi is irrational, no argument falls exactly on a zero or pole.
  return {pi() / (random.coin() ? 2 : -2) * random.between(1, 1L << random.between(1, 40))};
}

// Halfway between two nodes, where the polynomials are at the ends of their intervals.
Reals between_nodes(Random& random) {
  // Nodes are pi/1024 apart, so a draw of 0 gives pi/2048, about 0.00153, midway between the first
  // two. The offset is at most 2^-13, about 0.00012, which keeps the argument near the middle.
  return {pi() / 1024 * (random.between(-2048, 2048) + 0.5) +
          scaled(random.fraction() - 0.5, -random.between(12, 80))};
}

std::vector<Region> radian_regions() {
  // The three signed_binades ranges meet at 2^-57 and 2^120, so together they reach from zero to
  // 2^16384, the end of the binary128 range.
  return {uniform(-10, 10),
          uniform(-0.8, 0.8),
          uniform(-0x1p22, 0x1p22),
          signed_binades(0x1p-57, 0x1p120),
          signed_binades(0x1p120, scaled(1, 16384)),
          signed_binades(0, 0x1p-57),
          beside(0x1p-57),
          beside(-0x1p-10),
          beside(0x1p-4),
          beside(-0x1.922p-1),
          beside(0x1p22),
          beside(pi() / 2),
          beside(-pi()),
          nearest_to_quadrants,
          between_nodes};
}

Reals sine_and_cosine(const Reals& x) { return {compute(mpfr_sin, x[0]), compute(mpfr_cos, x[0])}; }

// Degrees -----------------------------------------------------------------------------------------

// The zeros are +0, but for that at -0.
Real sind(const Real& x) {
  const Real sine = compute(mpfr_sinu, x, 360UL);
  // mpfr_sinu gives an exact zero the sign of x, so -180 yields -0, which becomes +0 here.
  return sine.is_zero() && !x.is_zero() ? Real() : sine;
}

Real cosd(const Real& x) { return compute(mpfr_cosu, x, 360UL); }
Reals sincosd(const Reals& x) { return {sind(x[0]), cosd(x[0])}; }

Real tand(const Real& x) { return compute(mpfr_tanu, x, 360UL); }

Real cotd(const Real& x) {
  const Real tangent = tand(x);
  // At 270 the tangent is -infinity, whose reciprocal would be -0; the test makes the cotangent +0
  // there, as at 90.
  return tangent.is_infinite() ? Real() : 1 / tangent;
}

Reals beside_right_angles(Random& random) {
  return {90 * random.between(-8, 8) + scaled(random.fraction() - 0.5, -random.between(-2, 100))};
}

// Near zero the sine of x degrees is about 0.01745 x, so just below 2^-16376 a normal argument
// already has a subnormal sine.
const std::vector<Region> degree_regions = {uniform(-720, 720),
                                            uniform(-2, 2),
                                            integers(-720, 720),
                                            all_finite(),
                                            signed_binades(0, 0x1p-16370L),
                                            signed_binades(0x1p-62, 0x1p140),
                                            beside(0x1p-60),
                                            beside(-0x1p-57),
                                            beside(0.5),
                                            beside(-89.5),
                                            beside(0x1p64),
                                            beside(0x1p112),
                                            beside_right_angles};

// The joint functions write through two pointers, and their references return the sine first to
// match. The tangents and cotangents are unbounded, so their rows give no range.
const Rows rows = {
    {.name = "__sinq",
     .signature = signature<Quad(Quad)>(),
     .reference = mpfr_sin,
     .regions = radian_regions(),
     .bound = 0.501,
     .directed_bound = 1.001,
     .range = {-1, 1}},
    {.name = "__cosq",
     .signature = signature<Quad(Quad)>(),
     .reference = mpfr_cos,
     .regions = radian_regions(),
     .bound = 0.501,
     .directed_bound = 1.001,
     .range = {-1, 1}},
    {.name = "__sincosq",
     .signature = signature<void(Quad, Quad*, Quad*)>(),
     .reference = sine_and_cosine,
     .regions = radian_regions(),
     .bound = 0.501,
     .directed_bound = 1.001,
     .range = {-1, 1}},
    {.name = "__tanq",
     .signature = signature<Quad(Quad)>(),
     .reference = mpfr_tan,
     .regions = radian_regions(),
     .bound = 0.501,
     .directed_bound = 1.001},
    {.name = "__cotq",
     .signature = signature<Quad(Quad)>(),
     .reference = mpfr_cot,
     .regions = radian_regions(),
     .bound = 0.501,
     .directed_bound = 1.001},
    {.name = "__sindq",
     .signature = signature<Quad(Quad)>(),
     .reference = sind,
     .regions = degree_regions,
     .bound = 0.502,
     .directed_bound = 1.002,
     .range = {-1, 1},
     .exact = {integers(-3600, 3600)}},
    {.name = "__cosdq",
     .signature = signature<Quad(Quad)>(),
     .reference = cosd,
     .regions = degree_regions,
     .bound = 0.502,
     .directed_bound = 1.002,
     .range = {-1, 1},
     .exact = {integers(-3600, 3600)}},
    {.name = "__sincosdq",
     .signature = signature<void(Quad, Quad*, Quad*)>(),
     .reference = sincosd,
     .regions = degree_regions,
     .bound = 0.502,
     .directed_bound = 1.002,
     .range = {-1, 1},
     .exact = {integers(-3600, 3600)}},
    {.name = "__tandq",
     .signature = signature<Quad(Quad)>(),
     .reference = tand,
     .regions = degree_regions,
     .bound = 0.501,
     .directed_bound = 1.001,
     .exact = {integers(-3600, 3600)}},
    {.name = "__cotdq",
     .signature = signature<Quad(Quad)>(),
     .reference = cotd,
     .regions = degree_regions,
     .bound = 0.501,
     .directed_bound = 1.001,
     .exact = {integers(-3600, 3600)}},
};

}  // namespace
}  // namespace vorn::test
