#include "explog/interest.h"

namespace vorn::test::interest {
namespace {

// A rate within 2^-40 of -1 and an n of either sign from 2^-58 to 2^-57. The exponents of x and n
// alone take the growth for negligible there, and the result is 1, though |n ln(1 + x)| reaches
// 53 ln2 * 2^-57: 2.3 ulps below 1, or 1.15 above it.
Reals negligible_beside_minus_one(Random& random) {
  const Real gap = scaled(1 + random.fraction(), -random.between(41, 53));
  const Real n = scaled(1 + random.fraction(), -58);
  return {Value::rounded(gap - 1, kind_of<double>).real(), random.coin() ? n : -n};
}

// A rate from the binades 2^low to 2^high, and so many periods that |n log2(1 + x)| lies in the
// binade below 2^k.
template <int low, int high, int k>
Reals doubling_binade(Random& random) {
  const Real x = any_rate<double, low, high>(random);
  const Real w = scaled(1 + random.fraction(), k - 1);
  const Real n = w * compute(mpfr_const_log2) / compute(mpfr_log1p, x);
  return {x, random.coin() ? n : -n};
}

// Also a rate near 2^-8, where the logarithm is least close, with a growth near the largest; rates
// on both sides of 2^-4, where the logarithm changes, with small and large growths; growths on
// both sides of 2^-54 and 2^-7, where the power changes (from rates that the exponents alone do
// not pass over), and of 2^512, from where it is scaled in two.
//
// Below 2^-7 the power is 1 + w * slope(w) in double: w rounded to one double, the slope's last
// sum and their product each err by up to 2^-53 of w ln2, which is below 2^-7.5, together up to
// 0.015 ulp of a result just below 1 beside the half of the last rounding (0.5102 measured).
std::vector<Region> compound_regions() {
  std::vector<Region> all = regions<double>(2.5);
  all.emplace_back(growing<double, -9, -6, 900, 1022>);
  all.emplace_back(growing<double, -5, -3, 0, 80>);
  all.emplace_back(growing<double, -5, -3, 900, 1022>);
  all.emplace_back(barely_growing<double, -80, -52, -58, -50>);
  all.emplace_back(barely_growing<double, 0, 8, -58, -50>);
  all.emplace_back(Region(doubling_binade<-80, 8, -7>).allowing(0.516, "", 1.1));
  all.emplace_back(doubling_binade<-80, 8, -6>);
  all.emplace_back(growing<double, -12, 4, 504, 520>);
  all.emplace_back(Region(negligible_beside_minus_one).allowing(2.35, "", 2.85));
  return all;
}

// Also rates on both sides of 2^-8 and 2^-70, where the method changes, and growths on both sides
// of 2^-35, below which the series is summed.
std::vector<Region> double_annuity_regions() {
  std::vector<Region> all = annuity_regions<double>(1.04);
  all.emplace_back(growing<double, -9, -7, 0, 80>);
  all.emplace_back(growing<double, -71, -69, 0, 80>);
  all.emplace_back(barely_growing<double, -69, -9, -40, -30>);
  return all;
}

const Rows rows = {
    {.name = "compound",
     .signature = signature<double(double, double)>(),
     .reference = compound_factor,
     .regions = compound_regions(),
     .bound = 0.509,
     .directed_bound = 1.1,
     .timed = everyday},
    {.name = "compoundf",
     .signature = signature<float(float, float)>(),
     .reference = compound_factor,
     .regions = regions<float>(),
     .bound = 0.501,
     .directed_bound = 1.01,
     .timed = everyday},
    {.name = "compoundl",
     .signature = signature<long double(long double, long double)>(),
     .reference = compound_factor,
     .regions = regions<long double>(),
     .bound = 0.52,
     .directed_bound = 2.01,
     .timed = everyday},
    {.name = "annuity",
     .signature = signature<double(double, double)>(),
     .reference = present_value,
     .regions = double_annuity_regions(),
     .bound = 0.52,
     .directed_bound = 1.1,
     .timed = everyday},
    {.name = "annuityf",
     .signature = signature<float(float, float)>(),
     .reference = present_value,
     .regions = annuity_regions<float>(),
     .bound = 0.501,
     .directed_bound = 1.01,
     .timed = everyday},
    {.name = "annuityl",
     .signature = signature<long double(long double, long double)>(),
     .reference = present_value,
     .regions = annuity_regions<long double>(),
     .bound = 0.512,
     .directed_bound = 1.1,
     .timed = everyday},
};

}  // namespace
}  // namespace vorn::test::interest
