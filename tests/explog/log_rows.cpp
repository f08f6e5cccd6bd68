/*
 * Describes how the logarithms to the bases e, 2 and 10 and ln(1 + x) are tested in float, double
 * and long double. Each row joins a function with its MPFR reference, the regions its arguments
 * are drawn from and the errors it may have. The helpers build those regions from a common set and
 * the borders that a row passes in, so a row lists just what is particular to its function.
 */
#include "support/registry.h"

namespace vorn::test {
namespace {

// What every logarithm is tried on, and the borders between the paths of this one.
std::vector<Region> log_regions(std::initializer_list<Real> borders = {}) {
  // Three of these close in on 1, where the logarithm passes through zero and a small absolute
  // error is a large relative one.
  std::vector<Region> regions = {uniform(0.01, 100), uniform(0.5, 2), uniform(0.96, 1.07),
                                 all_positive(), beside(1)};
  // Draws from the wide ranges seldom fall close to a border, so each border gets a region of its
  // own.
  for (const Real& border : borders) regions.emplace_back(beside(border));
  return regions;
}

// A few places from the x whose ln(1 + x) is -+2^-k, where the value lies inside the power of two
// by about 2^-3k/6, closer for the larger k than a series' rounding errors reach.
template <class T>
Reals beside_power_images(Random& random) {
  // For double, with 53 digits, k runs from 26 to 55.
  constexpr int digits = fp::Format<T>::digits;
  const Real power = scaled(1, -random.between(digits / 2, digits + 2));
  // expm1 is the inverse of ln(1 + x), so it leads from the wanted value back to its argument,
  // which then has to be rounded to a number of the format.
  const Real x =
      Value::rounded(compute(mpfr_expm1, random.coin() ? power : -power), kind_of<T>).real();
  // One unit in the last place of x: an exponent of -26 and 53 digits give 2^-78.
  const Real place = scaled(1, x.exponent() - digits + 1);
  // Up to three places can carry x over a power of two, where the spacing doubles, so the sum is
  // rounded to the format once more.
  return {Value::rounded(x + place * Real(random.between(-3, 3)), kind_of<T>).real()};
}

// Borders below 1 are tried with both signs.
template <class T>
std::vector<Region> log1p_regions(std::initializer_list<Real> borders) {
  std::vector<Region> regions = {uniform(-0.9, 10), uniform(-0.1, 0.1),
                                 all_positive(),    signed_binades(0x1p-80, 1),
                                 beside(-1),        beside_power_images<T>};
  for (const Real& border : borders) {
    regions.emplace_back(beside(border));
    // The border 2^-7 is tried at -2^-7 too, but -2^55 would lie beyond the pole at -1, where ln(1
    // + x) has no value.
    if (border < 1) regions.emplace_back(beside(-border));
  }
  return regions;
}

// The bounds are in ulps. Rounding to nearest costs up to 0.5 by itself and a directed rounding up
// to 1, so 0.52 and 1.02 leave 0.02 for what goes wrong before the last step. The borders repeat
// constants of the functions under test: when a path there begins elsewhere, its border has to
// move here as well, or the draws no longer crowd around the change.
const Rows rows = {
    {.name = "log",
     .signature = signature<double(double)>(),
     .reference = mpfr_log,
     .regions = log_regions({0x1p-1022}),
     .bound = 0.52,
     .directed_bound = 1.02,
     .timed = {uniform(0.01, 100)}},
    {.name = "logf",
     .signature = signature<float(float)>(),
     .reference = mpfr_log,
     .regions = log_regions({0x1p-126, 0x1p125, 0x1p126, 1 - 0x1p-6, 1 + 0x1p-5}),
     .bound = 0.53,
     .directed_bound = 1.03,
     .timed = {uniform(0.01, 100)}},
    {.name = "logl",
     .signature = signature<long double(long double)>(),
     .reference = mpfr_log,
     .regions = log_regions({1 - 0x1p-16, 1 + 0x1p-15, 0.96875, 1.0625}),
     .bound = 0.502,
     .directed_bound = 1.005,
     .timed = {uniform(0.01, 100)}},
    {.name = "log2",
     .signature = signature<double(double)>(),
     .reference = mpfr_log2,
     .regions = log_regions({0x1p-1022, 0x1.6ap-1, 0x1.6ap0}),
     .bound = 0.51,
     .directed_bound = 1.01,
     .timed = {uniform(0.01, 100)}},
    {.name = "log2f",
     .signature = signature<float(float)>(),
     .reference = mpfr_log2,
     .regions = log_regions({0x1p-126, 0x1.6ap-1, 0x1.6ap0, 0x1p126, 1 - 0x1p-7, 1 + 0x1p-7}),
     .bound = 0.525,
     .directed_bound = 1.025,
     .timed = {uniform(0.01, 100)}},
    {.name = "log2l",
     .signature = signature<long double(long double)>(),
     .reference = mpfr_log2,
     .regions = log_regions({1 - 0x1p-10, 1 + 0x1p-10}),
     .bound = 0.502,
     .directed_bound = 1.005,
     .timed = {uniform(0.01, 100)}},
    {.name = "log10",
     .signature = signature<double(double)>(),
     .reference = mpfr_log10,
     .regions = log_regions({0x1p-1022, 10}),
     .bound = 0.54,
     .directed_bound = 1.04,
     .timed = {uniform(0.01, 100)}},
    {.name = "log10f",
     .signature = signature<float(float)>(),
     .reference = mpfr_log10,
     .regions = log_regions({0x1p-126, 10, 0x1p126, 1 - 0x1p-7, 1 + 0x1p-7}),
     .bound = 0.525,
     .directed_bound = 1.025,
     .timed = {uniform(0.01, 100)}},
    {.name = "log10l",
     .signature = signature<long double(long double)>(),
     .reference = mpfr_log10,
     .regions = log_regions({1 - 0x1p-10, 1 + 0x1p-10, 10}),
     .bound = 0.502,
     .directed_bound = 1.005,
     .timed = {uniform(0.01, 100)}},
    {.name = "log1p",
     .signature = signature<double(double)>(),
     .reference = mpfr_log1p,
     .regions = log1p_regions<double>({0x1p-64, 0x1p-57, 0x1p-54, 0x1p-43, 0x1p-21, 0x1p-20,
                                       0x1p-13, 0x1p-7, 0x1p-6, 0x1.24p-4, 0x1p55, 0x1p1022}),
     .bound = 0.53,
     .directed_bound = 1.04,
     .timed = {uniform(-0.9, 10)}},
    {.name = "log1pf",
     .signature = signature<float(float)>(),
     .reference = mpfr_log1p,
     .regions = log1p_regions<float>({0x1p-28, 0x1p-24, 0x1p-12, 0x1p126}),
     .bound = 0.53,
     .directed_bound = 1.03,
     .timed = {uniform(-0.9, 10)}},
    {.name = "log1pl",
     .signature = signature<long double(long double)>(),
     .reference = mpfr_log1p,
     .regions = log1p_regions<long double>(
         {0x1p-75, 0x1p-38, 0x1p-25, 0x1p-14, 0x1p-4, 0.5, 0x1p32, 0x1p74}),
     .bound = 0.502,
     .directed_bound = 1.005,
     .timed = {uniform(-0.9, 10)}},
};

}  // namespace
}  // namespace vorn::test
