#include "support/registry.h"

namespace vorn::test {
namespace {

const Rows rows = {
    {.name = "exp",
     .signature = signature<double(double)>(),
     .variants = "ex e7 l9 z0",
     .reference = mpfr_exp,
     .regions = {uniform(-10, 10), uniform(-746, 710), signed_binades(0, 1e4), beside(640),
                 beside(709.782712893384), beside(-708.3964185322641), uniform(-746, -708)},
     .bound = 0.53,
     .directed_bound = 1.2},
    {.name = "expf",
     .signature = signature<float(float)>(),
     .variants = "ex e7 l9",
     .reference = mpfr_exp,
     .regions = {uniform(-10, 10), uniform(-105, 89), signed_binades(0, 1e3), beside(86.643394),
                 beside(88.722839), beside(-87.336548)},
     .bound = 0.51,
     .directed_bound = 1.2},
    {.name = "expl",
     .signature = signature<long double(long double)>(),
     .variants = "ex",
     .reference = mpfr_exp,
     .regions = {uniform(-10, 10), uniform(-11401, 11357), signed_binades(0x1p-80, 1e5),
                 beside(0x1p-20), beside(512), beside(11356.5234062941439L),
                 uniform(-11401, -11354)},
     .bound = 0.505,
     .directed_bound = 1.2},
};

}  // namespace
}  // namespace vorn::test
