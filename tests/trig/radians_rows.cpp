#include "support/registry.h"

namespace vorn::test {
namespace {

// The arguments nearest to the zeros and poles below 2^22 * pi/2.
Reals nearest_to_quadrants(Random& random) {
  return {pi() / (random.coin() ? 2 : -2) * random.between(1, 1L << random.between(1, 22))};
}

// Halfway between two nodes, where the polynomials are at the ends of their intervals.
Reals between_nodes(Random& random) {
  return {pi() / (32 << random.between(0, 2)) * (random.between(-300, 300) + 0.5) +
          scaled(random.fraction() - 0.5, -random.between(10, 60))};
}

std::vector<Region> regions_with(std::initializer_list<double> thresholds) {
  std::vector<Region> regions = {
      uniform(-10, 10), uniform(-0.2, 0.2), all_finite(),         signed_binades(0x1p-40, 0x1p40),
      beside(pi() / 2), beside(pi()),       nearest_to_quadrants, between_nodes};
  for (const double threshold : thresholds) regions.emplace_back(beside(threshold));
  return regions;
}

const auto double_sine_regions = regions_with({0x1p-252, 0x1p-32, 90112, 0x1p20});
const auto float_sine_regions = regions_with({0x1p-14, 0x1p-12, 8192, 0x1p21, 0x1p22});

Reals sine_and_cosine(const Reals& x) { return {compute(mpfr_sin, x[0]), compute(mpfr_cos, x[0])}; }

const Rows rows = {
    {.name = "sin",
     .signature = signature<double(double)>(),
     .reference = mpfr_sin,
     .regions = double_sine_regions,
     .bound = 0.53,
     .directed_bound = 1.05,
     .range = {-1, 1}},
    {.name = "cos",
     .signature = signature<double(double)>(),
     .reference = mpfr_cos,
     .regions = double_sine_regions,
     .bound = 0.53,
     .directed_bound = 1.05,
     .range = {-1, 1}},
    {.name = "sincos",
     .signature = signature<void(double, double*, double*)>(),
     .reference = sine_and_cosine,
     .regions = double_sine_regions,
     .bound = 0.53,
     .directed_bound = 1.05,
     .range = {-1, 1}},
    {.name = "__libm_sse2_sincos",
     .signature = signature<vorn_complex_double(double)>(),
     .reference = sine_and_cosine,
     .regions = double_sine_regions,
     .bound = 0.53,
     .directed_bound = 1.05,
     .range = {-1, 1}},
    {.name = "sinf",
     .signature = signature<float(float)>(),
     .reference = mpfr_sin,
     .regions = float_sine_regions,
     .bound = 0.56,
     .directed_bound = 1.06,
     .range = {-1, 1}},
    {.name = "cosf",
     .signature = signature<float(float)>(),
     .reference = mpfr_cos,
     .regions = float_sine_regions,
     .bound = 0.56,
     .directed_bound = 1.06,
     .range = {-1, 1}},
    {.name = "sincosf",
     .signature = signature<void(float, float*, float*)>(),
     .reference = sine_and_cosine,
     .regions = float_sine_regions,
     .bound = 0.56,
     .directed_bound = 1.06,
     .variant_bounds = {{"ex bwr", 0.51, 1.01}},
     .range = {-1, 1},
     // So at 2^-126 its sine is that number where a directed rounding would give the subnormal
     // below it.
     .exceptions = {{Property::thresholds, "e7",
                     "rounds both results to nearest in every direction", true},
                    {Property::underflow, "e7", "rounds both results to nearest in every direction",
                     true}}},
    {.name = "tan",
     .signature = signature<double(double)>(),
     .reference = mpfr_tan,
     .regions = regions_with({0x1p-29, 0x1.ap-4, 12800, 0x1p17}),
     .bound = 0.6,
     .directed_bound = 1.45,
     // Beside a pole, this one rounds a product as large as the result.
     .variant_bounds = {{"z0", 1.01, 1.51}}},
    {.name = "tanf",
     .signature = signature<float(float)>(),
     .reference = mpfr_tan,
     .regions = regions_with({0x1p-126, 0x1p-14, 0x1p16, 0x1p22}),
     .bound = 0.53,
     .directed_bound = 1.03},
    {.name = "cot",
     .signature = signature<double(double)>(),
     .reference = mpfr_cot,
     .regions = regions_with({0x1p-125, 12800}),
     .bound = 0.56,
     .directed_bound = 1.45},
    {.name = "cotf",
     .signature = signature<float(float)>(),
     .reference = mpfr_cot,
     .regions = regions_with({0x1p-125, 12800}),
     .bound = 0.501,
     .directed_bound = 1.001},
};

}  // namespace
}  // namespace vorn::test
