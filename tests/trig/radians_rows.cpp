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

// Beside the arguments whose sine, cosine or tangent is +-1/2 or +-1, where the result's binade
// changes.
Reals beside_simple_results(Random& random) {
  const Real point = pi() * (random.between(-4, 4) + Real(random.between(2, 4)) / 12);
  return {point + scaled(point * (2 * random.fraction() - 1), -random.between(4, 66))};
}

std::vector<Region> regions_with(std::initializer_list<double> thresholds) {
  std::vector<Region> regions = {uniform(-10, 10),     uniform(-0.2, 0.2),
                                 all_finite(),         signed_binades(0x1p-40, 0x1p40),
                                 beside(pi() / 2),     beside(pi()),
                                 nearest_to_quadrants, between_nodes,
                                 beside_simple_results};
  for (const double threshold : thresholds) regions.emplace_back(beside(threshold));
  return regions;
}

const auto double_sine_regions = regions_with({0x1p-252, 0x1p-32, 90112, 0x1p20, 0x1p23, 0x1p30});
const auto float_sine_regions =
    regions_with({0x1p-126, 0x1p-14, 0x1p-12, 8192, 0x1p21, 0x1p22, 0x1p23, 0x1p31, 90112});

// Arguments below 2^17 whose tangent lies just below a power of two from 1 to 2^52 in magnitude.
Reals tangent_below_powers_of_two(Random& random) {
  const int power = static_cast<int>(random.between(0, 52));
  const Real point = compute(mpfr_atan, scaled(1, power)) + pi() * random.between(-40000, 40000);
  const Real x = point - scaled(random.fraction(), -power - random.between(12, 40));
  return {random.coin() ? x : -x};
}

// Large arguments whose remainder lies beside +-0.736, where the tangent is about +-0.9: there the
// change of the tangent's slope over the remainder is largest against the result's last place.
Reals beside_remainder_of_largest_curvature(Random& random) {
  const Real quadrants = random.between(8150, 1L << random.between(14, 60));  // from 12800 up
  const Real remainder = 0.73 + 0.012 * random.fraction();
  return {quadrants * pi() / 2 + (random.coin() ? remainder : -remainder)};
}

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
     .regions = joined(regions_with({0x1p-29, 0x1.ap-4, 12800, 0x1p17, 0x1p23}),
                       {Region(tangent_below_powers_of_two).sampled(5000),
                        beside_remainder_of_largest_curvature}),
     .bound = 0.6,
     .directed_bound = 1.45,
     // Beside a pole, z0 rounds the product (1/u) g, as large as the result, before it adds the
     // rest: half an ulp of the product, which is a whole ulp of the result where the result lies
     // just below a power of two and the product at or above it. With the last addition's half
     // and the 0.02 that the other steps reach, that is up to 1.52, in every direction, since it
     // computes to nearest.
     //
     // From 12800 up, ex and bwr add the low part zl of the reduced argument to the distances from
     // the node and from the pole, so that it enters the series only through its linear term: they
     // leave out (tan^2(t + r) - tan^2 t) zl, up to 0.09 ulp where the remainder is about +-0.736,
     // beside the 0.525 that the rest reaches there.
     .variant_bounds = {{"z0", 1.52, 2.02}, {"ex bwr", 0.62, 1.45}}},
    {.name = "tanf",
     .signature = signature<float(float)>(),
     .reference = mpfr_tan,
     .regions = regions_with({0x1p-126, 0x1p-14, 0x1p16, 0x1p22, 0x1p23, 0x1p31}),
     .bound = 0.53,
     .directed_bound = 1.03},
    {.name = "cot",
     .signature = signature<double(double)>(),
     .reference = mpfr_cot,
     .regions = regions_with({0x1p-125, 12800, 0x1p23, 0x1p30}),
     .bound = 0.56,
     .directed_bound = 1.45},
    {.name = "cotf",
     .signature = signature<float(float)>(),
     .reference = mpfr_cot,
     .regions = regions_with({0x1p-128, 0x1p-125, 12800, 0x1p23, 0x1p30}),
     .bound = 0.501,
     .directed_bound = 1.001},
};

}  // namespace
}  // namespace vorn::test
