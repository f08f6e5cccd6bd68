#include "explog/interest.h"

namespace vorn::test::interest {
namespace {

// Also a rate near 2^-8, where the logarithm is least close, with a growth near the largest.
std::vector<Region> compound_regions() {
  std::vector<Region> all = regions<double>(2.5);
  all.emplace_back(growing<double, -9, -6, 900, 1022>);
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
     .regions = annuity_regions<double>(1.04),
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
