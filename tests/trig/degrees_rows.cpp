#include "support/registry.h"

namespace vorn::test {
namespace {

// Beside the multiples of 90 and of 2 degrees, and beside the integers that are multiples of them.
Reals beside_right_angles(Random& random) {
  return {(random.coin() ? 90 : -90) * random.between(1, 1L << random.between(1, 44)) +
          signed_binades(0x1p-40, 2).draw<double>(random)};
}

Reals beside_even_degrees(Random& random) {
  return {2 * random.between(-400, 400) + uniform(-1.01, 1.01).draw<double>(random)};
}

// Beside the odd multiples of 45 degrees, where the remainder from the nearest multiple of 90 is
// at the end of the interval of the polynomials in it.
Reals beside_half_right_angles(Random& random) {
  return {45 * (2 * random.between(-1000, 1000) + 1) +
          scaled(2 * random.fraction() - 1, -random.between(3, 50))};
}

// Beside 30, 45 and 60 degrees and their reflections, where a result is +-1/2 or +-1 and its binade
// changes.
Reals beside_simple_results(Random& random) {
  const Real point =
      180 * random.between(-4, 4) + (random.coin() ? 15 : -15) * random.between(2, 4);
  return {point + scaled(point * (2 * random.fraction() - 1), -random.between(4, 66))};
}

std::vector<Region> regions_with(std::initializer_list<double> thresholds) {
  std::vector<Region> regions = {uniform(-400, 400),
                                 uniform(-1, 1),
                                 all_finite(),
                                 signed_binades(0, 1),
                                 signed_binades(1, 0x1p64),
                                 beside(45),
                                 beside(90),
                                 beside_right_angles,
                                 beside_even_degrees,
                                 beside_simple_results,
                                 Region(beside_half_right_angles).sampled(5000)};
  for (const double threshold : thresholds) regions.emplace_back(beside(threshold));
  return regions;
}

const auto double_regions =
    regions_with({0x1p-1034, 0x1.ca5dc1a63c1f8p-1017, 0x1p-1022, 0x1p-26, 0x1p-25, 0x1p-23, 0.5, 1,
                  512, 720, 0x1p43, 0x1p52, 0x1p54, 0x1p55});
const auto float_regions = regions_with({0x1p-126, 0x1p23, 0x1p24, 0x1p54});

Real sin_of_degrees(const Real& x) { return compute(mpfr_sinu, x, 360UL); }
Real cos_of_degrees(const Real& x) { return compute(mpfr_cosu, x, 360UL); }
Reals sine_and_cosine(const Reals& x) { return {sin_of_degrees(x[0]), cos_of_degrees(x[0])}; }
Real tan_of_degrees(const Real& x) { return compute(mpfr_tanu, x, 360UL); }
Real cot_of_degrees(const Real& x) { return 1 / tan_of_degrees(x); }

// The e7 forms take x = 90 n + r with |r| <= 45 and evaluate one polynomial in r over the whole
// interval. Towards its ends, where |r| passes about 44.9, the fit and the roundings of its tail
// come to 0.012 ulp for the sine and cosine branches and to 0.032 ulp for the tangent's beside its
// result of 1 (0.023 for the cotangent's), before the last addition rounds: up to 0.512 and 1.012,
// and 0.532 and 1.032. Every region that draws such remainders meets it.
const Rows rows = {
    {.name = "sind",
     .signature = signature<double(double)>(),
     .reference = sin_of_degrees,
     .regions = double_regions,
     .bound = 0.51,
     .directed_bound = 1.01,
     .variant_bounds = {{"e7", 0.513, 1.013}},
     .range = {-1, 1},
     .exact = {integers(-3600, 3600)}},
    {.name = "cosd",
     .signature = signature<double(double)>(),
     .reference = cos_of_degrees,
     .regions = double_regions,
     .bound = 0.51,
     .directed_bound = 1.01,
     .variant_bounds = {{"e7", 0.513, 1.013}},
     .range = {-1, 1},
     .exact = {integers(-3600, 3600)}},
    {.name = "sincosd",
     .signature = signature<void(double, double*, double*)>(),
     .reference = sine_and_cosine,
     .regions = double_regions,
     .bound = 0.51,
     .directed_bound = 1.01,
     // ex stores what the dispatched sind and cosd give, e7 beyond level 4.
     .variant_bounds = {{"ex e7", 0.513, 1.013}},
     .range = {-1, 1},
     .exact = {integers(-3600, 3600)}},
    {.name = "sindf",
     .signature = signature<float(float)>(),
     .reference = sin_of_degrees,
     .regions = float_regions,
     .bound = 0.501,
     .directed_bound = 1.001,
     .range = {-1, 1},
     .exact = {integers(-3600, 3600)}},
    {.name = "cosdf",
     .signature = signature<float(float)>(),
     .reference = cos_of_degrees,
     .regions = float_regions,
     .bound = 0.501,
     .directed_bound = 1.001,
     .range = {-1, 1},
     .exact = {integers(-3600, 3600)}},
    {.name = "sincosdf",
     .signature = signature<void(float, float*, float*)>(),
     .reference = sine_and_cosine,
     .regions = float_regions,
     .bound = 0.501,
     .directed_bound = 1.001,
     .range = {-1, 1},
     .exact = {integers(-3600, 3600)}},
    {.name = "tand",
     .signature = signature<double(double)>(),
     .reference = tan_of_degrees,
     .regions = double_regions,
     .bound = 0.53,
     .directed_bound = 1.03,
     .variant_bounds = {{"e7", 0.534, 1.034}},
     .exact = {integers(-3600, 3600)}},
    {.name = "cotd",
     .signature = signature<double(double)>(),
     .reference = cot_of_degrees,
     .regions = double_regions,
     .bound = 0.53,
     .directed_bound = 1.03,
     .variant_bounds = {{"e7", 0.534, 1.034}},
     .exact = {integers(-3600, 3600)}},
    {.name = "tandf",
     .signature = signature<float(float)>(),
     .reference = tan_of_degrees,
     .regions = float_regions,
     .bound = 0.501,
     .directed_bound = 1.001,
     .exact = {integers(-3600, 3600)}},
    {.name = "cotdf",
     .signature = signature<float(float)>(),
     .reference = cot_of_degrees,
     .regions = float_regions,
     .bound = 0.501,
     .directed_bound = 1.001,
     .exact = {integers(-3600, 3600)}},
};

}  // namespace
}  // namespace vorn::test
