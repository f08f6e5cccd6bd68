#include "support/registry.h"

namespace vorn::test {
namespace {

using Long = long double;

const Rows rows = {
    {.name = "erf",
     .signature = signature<double(double)>(),
     .variants = "ex bwr",
     .reference = mpfr_erf,
     .regions = {uniform(-4, 4), uniform(-6, 6), signed_binades(0, 8), beside(0.125),
                 beside(5.921587195794508), beside(1.971920364530142e-308), beside(0x1p-1034),
                 beside(0x1p-40)},
     .bound = 0.51,
     .directed_bound = 1.02,
     .timed = {uniform(-4, 4)}},
    {.name = "erff",
     .signature = signature<float(float)>(),
     .variants = "ex bwr",
     .reference = mpfr_erf,
     .regions = {uniform(-4, 4), signed_binades(0, 8), beside(1), beside(2), beside(3.91925f)},
     .bound = 0.51,
     .directed_bound = 1.02,
     .timed = {uniform(-4, 4)}},
    {.name = "erfl",
     .signature = signature<Long(Long)>(),
     .reference = mpfr_erf,
     .regions = {uniform(-4, 4), uniform(-7, 7), signed_binades(0, 8), beside(0.125L),
                 beside(3.125L), beside(6.52734375L), beside(0x1p-39L),
                 beside(0x1.c5bf891b4ef6aa78p-16383L)},
     .bound = 0.51,
     .directed_bound = 1.02,
     .timed = {uniform(-4, 4)}},
};

}  // namespace
}  // namespace vorn::test
