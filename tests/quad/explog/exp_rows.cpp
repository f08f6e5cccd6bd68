/*
 * Lists the quad exponentials to bases e, 2 and 10 with their MPFR references, argument regions
 * and error bounds. The regions cover ordinary arguments, tiny ones where the result is close to
 * 1, and both ends of the range.
 */
#include "support/registry.h"

namespace vorn::test {
namespace {

// Overflow begins at 16384 in base 2, hence at 16384 ln 2 = 11356.52 and 16384 log10 2 = 4932.08.
// At -16495, 2^x is half the smallest subnormal, a tie. 10^48 is the last power of ten that 113
// bits hold exactly.
const Rows rows = {
    {.name = "__expq",
     .signature = signature<Quad(Quad)>(),
     .variants = "ex e7",
     .reference = mpfr_exp,
     .regions = {uniform(-10, 10), uniform(-11356, 11357), signed_binades(0, 1e5),
                 signed_binades(0x1p-120, 1), beside(0x1p-115), beside(11356.5234062941439L),
                 uniform(-11433.375, -11354), uniform(-11362, -11354),
                 // The window ends where e^x is still 0.546 of the smallest subnormal.
                 Region(uniform(-11434, -11433)).allowing(0.55)},
     .bound = 0.501,
     .directed_bound = 1.001},
    {.name = "__exp2q",
     .signature = signature<Quad(Quad)>(),
     .variants = "ex e7",
     .reference = mpfr_exp2,
     .regions = {uniform(-10, 10), uniform(-16496, 16385), signed_binades(0, 1e5),
                 signed_binades(0x1p-120, 1), integers(-16500, 16390), beside(0x1p-115), beside(1),
                 beside(16384), beside(-16495), uniform(-16496, -16380)},
     .bound = 0.501,
     .directed_bound = 1.001},
    {.name = "__exp10q",
     .signature = signature<Quad(Quad)>(),
     .variants = "ex e7",
     .reference = mpfr_exp10,
     .regions = {uniform(-10, 10), uniform(-4966, 4933), signed_binades(0, 1e5),
                 signed_binades(0x1p-120, 1), integers(-60, 60), beside(0x1p-116), beside(48),
                 beside(4932.07544895866790L), uniform(-4966, -4931), uniform(-4935, -4931)},
     .bound = 0.501,
     .directed_bound = 1.001},
};

}  // namespace
}  // namespace vorn::test
