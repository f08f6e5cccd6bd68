/*
 * Lists the quad logarithms and inverse hyperbolic functions with their MPFR references, argument
 * regions and error bounds. The regions combine broad ranges with the close surroundings of chosen
 * borders, which random draws from a broad range would seldom hit.
 */
#include "support/registry.h"

namespace vorn::test {
namespace {

// The reaches are distances from 1 for the logarithms and from 0 for log1p, whose argument is
// already that distance. They are about 0.00146 and 0.000122.
constexpr double outer_reach = 0x1.8p-10;
constexpr double inner_reach = 0x1p-13;

// These regions, and the surroundings of the borders between a function's paths.
std::vector<Region> with_borders(std::vector<Region> regions, std::initializer_list<Real> borders) {
  // The regions are taken by value, so the caller's list stays as it was while one region is
  // appended for each border.
  for (const Real& border : borders) regions.emplace_back(beside(border));
  return regions;
}

const std::vector<Region> log_regions = with_borders(
    {uniform(0.01, 100), uniform(0.5, 2), uniform(0.996, 1.004), uniform(0.9998, 1.0002),
     all_positive(), binades(0, 0x1p-16382L)},
    {1, 2, 0x1p-16400L, 1 - outer_reach, 1 + outer_reach, 1 - inner_reach, 1 + inner_reach});

// Borders at the ends of a domain, -1 for log1p, 1 for acosh and both -1 and 1 for atanh, test the
// approach to a pole or a zero.
const Rows rows = {
    {.name = "__logq",
     .signature = signature<Quad(Quad)>(),
     .reference = mpfr_log,
     .regions = log_regions,
     .bound = 0.501,
     .directed_bound = 1.001,
     .timed = {uniform(0.01, 100)}},
    {.name = "__log2q",
     .signature = signature<Quad(Quad)>(),
     .reference = mpfr_log2,
     .regions = log_regions,
     .bound = 0.501,
     .directed_bound = 1.001,
     .timed = {uniform(0.01, 100)}},
    {.name = "__log10q",
     .signature = signature<Quad(Quad)>(),
     .reference = mpfr_log10,
     .regions = log_regions,
     .bound = 0.501,
     .directed_bound = 1.001,
     .timed = {uniform(0.01, 100)}},
    {.name = "__log1pq",
     .signature = signature<Quad(Quad)>(),
     .reference = mpfr_log1p,
     .regions = with_borders(
         {uniform(-0.9, 10), uniform(-0.004, 0.004), all_positive(), signed_binades(0x1p-120, 1),
          binades(1, 0x1p130)},
         {-1, -0.5, -outer_reach, -inner_reach, 0x1p-115, inner_reach, outer_reach, 1, 0x1p19}),
     .bound = 0.501,
     .directed_bound = 1.001,
     .timed = {uniform(-0.9, 10)}},
    {.name = "__asinhq",
     .signature = signature<Quad(Quad)>(),
     .reference = mpfr_asinh,
     .regions = with_borders(
         {uniform(-10, 10), uniform(-0.6, 0.6), all_finite(), signed_binades(0x1p-60, 0x1p64)},
         {0x1p-56, 0x1p-12, 0x1p-6, 0x1p-4, 0.5, 0x1p60}),
     .bound = 0.501,
     .directed_bound = 1.001,
     .timed = {uniform(-10, 10)}},
    {.name = "__acoshq",
     .signature = signature<Quad(Quad)>(),
     .reference = mpfr_acosh,
     .regions = with_borders(
         {uniform(1, 20), uniform(1, 1.002), binades(1, Real("inf")), binades(1, 0x1p64)},
         {1, 1 + 0x1p-11, 1.5, 0x1p60}),
     .bound = 0.501,
     .directed_bound = 1.001,
     .timed = {uniform(1, 20)}},
    {.name = "__atanhq",
     .signature = signature<Quad(Quad)>(),
     .reference = mpfr_atanh,
     .regions = with_borders({uniform(-1, 1), signed_binades(0, 1), signed_binades(0x1p-60, 1)},
                             {-1, 0x1p-57, 0x1p-12, 0x1p-5, 0.5, 1}),
     .bound = 0.501,
     .directed_bound = 1.001,
     .timed = {uniform(-1, 1)}},
};

}  // namespace
}  // namespace vorn::test
