#include "quad/engine_rounding.h"
#include "support/registry.h"

namespace vorn::test {
namespace {

// Where the two factors leave MPFR's range, the asymptotic series gains 25 bits a term.
Real erfcx(const Real& x) {
  if (x < -128) return erfcx(-128);  // which overflows too
  if (!(x > 0x1p14)) return compute(mpfr_exp, x * x) * compute(mpfr_erfc, x);
  Real sum = 1;
  for (int k = 12; k > 0; --k) sum = 1 - sum * (2 * k - 1) / (2 * x * x);
  return sum / (x * compute(mpfr_sqrt, pi()));
}

Reals log_gamma_and_sign(const Reals& in) {
  Real logarithm;
  int sign = 0;
  logarithm.make_odd_if(mpfr_lgamma(logarithm.get(), &sign, in[0].get(), MPFR_RNDZ));
  return {logarithm, sign};
}

Real log_gamma(const Real& x) { return log_gamma_and_sign({x})[0]; }

// Near the zeros on the negative axis the error is absolute.
const Scale absolute_if_negative = {
    [](const Reals& in, const Reals&) { return in[0] < 0 ? Real(0.5) : Real(0); },
    "0.5 where x is negative, an absolute error there"};

const std::vector<Region> erf_regions = {
    uniform(-1, 1), uniform(-9, 9), uniform(-130, 130), all_finite(),   beside(1),
    beside(-1),     beside(8.75),   beside(-8.75),      beside(106.75), beside(-106.56)};

const std::vector<Region> log_gamma_regions = {
    uniform(0, 3), uniform(-20, 30), signed_binades(16, 0x1p115),    all_finite(), beside(1),
    beside(2),     beside(16),       beside(-2.457024738220800623L), beside(-3),   beside(-16),
    beside(-20.5)};

const Rows rows = {
    {.name = "__erfq",
     .signature = signature<Quad(Quad)>(),
     .reference = mpfr_erf,
     // Below the smallest normal number, erf x is about 1.13 x: a subnormal result.
     .regions = joined(erf_regions, {signed_binades(0, 0x1p-16382L)}),
     .bound = 0.51,
     .directed_bound = 1.01,
     .timed = {uniform(-4, 4)},
     .samples = 500,
     .range = {-1, 1},
     .exceptions = engine_rounding},
    {.name = "__erfcq",
     .signature = signature<Quad(Quad)>(),
     .reference = mpfr_erfc,
     .regions = erf_regions,
     .bound = 0.51,
     .directed_bound = 1.01,
     .timed = {uniform(-4, 8)},
     .samples = 500,
     .range = {0, 2},
     .exceptions = engine_rounding},
    {.name = "__erfcxq",
     .signature = signature<Quad(Quad)>(),
     .reference = erfcx,
     .regions = erf_regions,
     .bound = 0.635,  // just below -8.75, where erfcx(|x|) is first left out
     .directed_bound = 1.135,
     .timed = {uniform(-4, 8)},
     .samples = 500,
     .exceptions = engine_rounding_below_normal},
    {.name = "__lgammaq",
     .signature = signature<Quad(Quad)>(),
     .variants = "__gammaq",
     .reference = log_gamma,
     .regions = {uniform(-20, 30)},
     .bound = 0.53,
     .directed_bound = 1.03,
     .scale = absolute_if_negative,
     .timed = {uniform(-10, 30)},
     .exceptions = engine_rounding},
    {.name = "__lgammaq_r",
     .signature = signature<Quad(Quad, int*)>(),
     .variants = "__gammaq_r ____lgammaq",
     .reference = log_gamma_and_sign,
     .regions = log_gamma_regions,
     .bound = 0.53,
     .directed_bound = 1.03,
     .scale = absolute_if_negative,
     .timed = {uniform(-10, 30)},
     .samples = 500,
     .exceptions = engine_rounding},
    // Beyond |x| = 1000 the logarithm passes 5900, and the last places of its smaller terms reach
    // a quarter of an ulp of the result.
    {.name = "__tgammaq",
     .signature = signature<Quad(Quad)>(),
     .reference = mpfr_gamma,
     .regions = {uniform(0, 3), uniform(3, 10), uniform(10, 30), uniform(-20, 30), uniform(30, 100),
                 uniform(100, 1000), uniform(-1000, -170),
                 Region(uniform(1000, 1755)).allowing(1.35),
                 Region(uniform(-1760, -1000)).allowing(1.35), beside(-3),
                 signed_binades(0x1p-16300L, 1), signed_binades(0x1p-16384L, 0x1p-16382L),
                 // Where the logarithm passes from the recurrence to the series.
                 beside(16), beside(-16)},
     .bound = 0.85,
     .directed_bound = 1.35,
     .timed = {uniform(-10, 30)},
     .samples = 500,
     .exceptions = engine_rounding},
};

}  // namespace
}  // namespace vorn::test
