#include "support/registry.h"

namespace vorn::test {
namespace {

const Range everyday = uniform(0.01, 100);

const Rows square_roots = {
    {.name = "sqrt",
     .signature = signature<double(double)>(),
     .variants = "ex bwr",
     .reference = mpfr_sqrt,
     .regions = {everyday, all_finite()},
     .timed = {everyday}},
    {.name = "sqrtf",
     .signature = signature<float(float)>(),
     .variants = "ex e7 bwr",
     .reference = mpfr_sqrt,
     .regions = {everyday, all_finite()},
     .timed = {everyday}},
    {.name = "sqrtl",
     .signature = signature<long double(long double)>(),
     .variants = "ex __libm_square_root_x87",
     .reference = mpfr_sqrt,
     .regions = {everyday, all_finite()},
     .timed = {everyday}},
    {.name = "invsqrt",
     .signature = signature<double(double)>(),
     .variants = "ex bwr",
     .reference = mpfr_rec_sqrt,
     .regions = {everyday, all_finite(), beside(1)},
     .bound = 0.502,
     .directed_bound = 1.01,
     .timed = {everyday}},
    {.name = "invsqrtf",
     .signature = signature<float(float)>(),
     .variants = "ex bwr",
     .reference = mpfr_rec_sqrt,
     .regions = {everyday, all_finite(), beside(1)},
     .bound = 0.501,
     .directed_bound = 1.01,
     .timed = {everyday}},
    {.name = "invsqrtl",
     .signature = signature<long double(long double)>(),
     .variants = "ex",
     .reference = mpfr_rec_sqrt,
     .regions = {everyday, all_finite(), beside(1), beside(0x1p-8192L), beside(0x1p8192L)},
     .bound = 0.501,
     .directed_bound = 1.01,
     .timed = {everyday}},
};

}  // namespace
}  // namespace vorn::test
