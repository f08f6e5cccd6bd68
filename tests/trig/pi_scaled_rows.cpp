#include "support/registry.h"

namespace vorn::test {
namespace {

// Beside the zeros and the extremes, at every size that keeps a fraction.
Reals beside_halves(Random& random) {
  const Real half_turns = random.between(-(1L << random.between(1, 50)), 1L << 50) / Real(2);
  return {half_turns + scaled(random.fraction() - 0.5, -random.between(4, 60))};
}

// Beside 1/6, 1/4 and 1/3 and their reflections, where a result is +-1/2 or +-1 and its binade
// changes.
Reals beside_simple_results(Random& random) {
  const Real point =
      random.between(-4, 4) + (random.coin() ? 1 : -1) * Real(random.between(2, 4)) / 12;
  return {point + scaled(point * (2 * random.fraction() - 1), -random.between(4, 66))};
}

// Halfway between the points of a table (1/256 and 1/16 apart in double, 1/128 and 1/32 in
// float), where the polynomials are at the ends of their intervals.
Reals between_points(Random& random) {
  constexpr int steps[] = {256, 128, 32, 16};
  const Real point = (random.between(-2048, 2047) + Real(0.5)) / steps[random.between(0, 3)];
  return {point + scaled(2 * random.fraction() - 1, -random.between(12, 60))};
}

std::vector<Region> regions_with(std::initializer_list<double> thresholds) {
  std::vector<Region> regions = {
      uniform(-10, 10),          uniform(-0.01, 0.01), all_finite(), signed_binades(0, 1),
      signed_binades(1, 0x1p64), beside(0.5),          beside(1),    beside_halves,
      beside_simple_results,     between_points};
  for (const double threshold : thresholds) regions.emplace_back(beside(threshold));
  return regions;
}

const auto double_regions =
    regions_with({0x1p-1023, 0x1p-1020, 0x1p-970, 0x1p-300, 0x1p-140, 0x1p-53, 0x1p-30, 0x1p43,
                  0x1p45, 0x1p46, 0x1p52, 0x1p53, 0x1p59});
const auto float_regions = regions_with({0x1p-132, 0x1p-127, 0x1p-103, 0x1p-33, 0x1p-24, 0x1p-14,
                                         0x1p16, 0x1p22, 0x1p23, 0x1p24, 0x1p31});

Reals sine_and_cosine(const Reals& x) {
  return {compute(mpfr_sinpi, x[0]), compute(mpfr_cospi, x[0])};
}

const Rows rows = {
    {.name = "sinpi",
     .signature = signature<double(double)>(),
     .reference = mpfr_sinpi,
     .regions = double_regions,
     .bound = 0.51,
     .directed_bound = 1.02,
     .range = {-1, 1},
     .exact = {quarters, signed_binades(0x1p52, 0x1p1023)}},
    {.name = "cospi",
     .signature = signature<double(double)>(),
     .reference = mpfr_cospi,
     .regions = double_regions,
     .bound = 0.51,
     .directed_bound = 1.02,
     .range = {-1, 1},
     .exact = {quarters, signed_binades(0x1p52, 0x1p1023)}},
    {.name = "sincospi",
     .signature = signature<void(double, double*, double*)>(),
     .reference = sine_and_cosine,
     .regions = double_regions,
     .bound = 0.52,
     .directed_bound = 1.02,
     .range = {-1, 1},
     .exact = {quarters, signed_binades(0x1p52, 0x1p1023)}},
    {.name = "sinpif",
     .signature = signature<float(float)>(),
     .reference = mpfr_sinpi,
     .regions = float_regions,
     .bound = 0.501,
     .directed_bound = 1.001,
     .range = {-1, 1},
     .exact = {quarters, signed_binades(0x1p23, 0x1p127)}},
    {.name = "cospif",
     .signature = signature<float(float)>(),
     .reference = mpfr_cospi,
     .regions = float_regions,
     .bound = 0.501,
     .directed_bound = 1.001,
     .range = {-1, 1},
     .exact = {quarters, signed_binades(0x1p23, 0x1p127)}},
    {.name = "sincospif",
     .signature = signature<void(float, float*, float*)>(),
     .reference = sine_and_cosine,
     .regions = float_regions,
     .bound = 0.501,
     .directed_bound = 1.001,
     .range = {-1, 1},
     .exact = {quarters, signed_binades(0x1p23, 0x1p127)}},
    // l9's odd polynomial for tan R, |R| <= pi/32, is up to 0.011 ulp off at the ends of its
    // interval, where with the roundings of its terms it reaches 0.525, in every direction, since
    // it computes to nearest.
    {.name = "tanpi",
     .signature = signature<double(double)>(),
     .reference = mpfr_tanpi,
     .regions = double_regions,
     .bound = 0.52,
     .directed_bound = 1.02,
     .variant_bounds = {{"l9", 0.53, 1.03}},
     .exact = {quarters, signed_binades(0x1p52, 0x1p1023)}},
    // 0.5171 at -0x1.975f58p-3, the worst of every float. ex and bwr round every step in the
    // caller's direction, in float: in a directed rounding up to 1.0285 (upward at 0x1.97a754p-3),
    // the worst of every float from 2^-14 to 1 of either sign, whose rows and remainders the larger
    // arguments repeat. The worst lie at the ends of the intervals of the rows about 0.2 and 0.8.
    {.name = "tanpif",
     .signature = signature<float(float)>(),
     .reference = mpfr_tanpi,
     .regions = float_regions,
     .bound = 0.52,
     .directed_bound = 1.02,
     .variant_bounds = {{"ex bwr", 0.52, 1.03}},
     .exact = {quarters, signed_binades(0x1p23, 0x1p127)}},
};

}  // namespace
}  // namespace vorn::test
