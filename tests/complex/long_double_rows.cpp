// The long double complex functions.
#include "support/registry.h"

namespace vorn::test {
namespace {

using Complex = vorn_complex_long_double;
const Signature unary = signature<Complex(Complex)>();

const Range parts = uniform(-3, 3);
const Range everyday = uniform(-10, 10);
const Range tiny = signed_binades(0, 0x1p-190);
const Range small = signed_binades(0x1p-80, 1);
const Range anywhere = signed_binades(0, fp::max_finite<long double>);

// b^(x + iy), where y ln b is formed to 384 bits.
template <int (*power)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)>
Reals exp_in_base(const Reals& z, const Real& ln_base) {
  const Real modulus = compute(power, z[0]);
  const Real angle = z[1] * ln_base;
  return {modulus * compute(mpfr_cos, angle), modulus * compute(mpfr_sin, angle)};
}

// log_b(x + iy). Beside the unit circle the real part is ln(1 + t) / (2 ln b) for
// t = (a - 1)(a + 1) + b^2, with a and b the larger and the smaller of |x| and |y|, so that t is
// exact there.
Reals log_in_base(const Reals& z, const Real& ln_base) {
  const Real x = z[0] < 0 ? -z[0] : z[0];
  const Real y = z[1] < 0 ? -z[1] : z[1];
  const Real& a = x < y ? y : x;
  const Real& b = x < y ? x : y;
  const Real log_of_norm = a > Real(0.5) && a < Real(2)
                               ? compute(mpfr_log1p, (a - 1) * (a + 1) + b * b)
                               : Real(2) * compute(mpfr_log, compute(mpfr_hypot, a, b));
  return {log_of_norm / (Real(2) * ln_base), compute(mpfr_atan2, z[1], z[0]) / ln_base};
}

Real ln(long n) { return compute(mpfr_log, Real(n)); }

const std::vector<Region> exponential_regions = {
    {parts, parts},
    {everyday, everyday},
    {uniform(-11400, 11400), parts},
    {small, small},
    {everyday, tiny},
    {tiny, everyday},
    {parts, signed_binades(1, 0x1p40)},
    {uniform(-11420, -11340), parts},
};

const std::vector<Region> logarithm_regions = {
    {parts, parts},
    {anywhere, anywhere},
    {anywhere, tiny},
    {signed_binades(0x1p-60, 0x1p60), signed_binades(0x1p-60, 0x1p60)},
    // Beside the unit circle, and beside the limits of its series.
    {beside(1), small},
    {beside(0.6), beside(0.8)},
    {beside(0x1.6a09e60d714323bcp-1L), tiny},
    {beside(0x1.0000003ffffff8p0L), tiny},
    {beside(1), tiny},
};

// For functions of the real part's hyperbolic functions and the imaginary part's circular ones.
const std::vector<Region> hyperbolic_regions = {
    {parts, parts},
    {everyday, everyday},
    {uniform(-11400, 11400), parts},
    {small, small},
    {everyday, tiny},
    {tiny, everyday},
    {parts, signed_binades(1, 0x1p40)},
    {beside(11355), parts},
};

// The same for the circular functions, where the parts change roles.
const std::vector<Region> circular_regions = {
    {parts, parts},   {everyday, everyday}, {parts, uniform(-11400, 11400)},    {small, small},
    {tiny, everyday}, {everyday, tiny},     {signed_binades(1, 0x1p40), parts},
};

const std::vector<Region> tangent_regions = {
    {parts, parts},
    {everyday, everyday},
    {signed_binades(0x1p-80, 0x1p14), parts},
    {small, small},
    {everyday, tiny},
    {tiny, everyday},
    {parts, signed_binades(1, 0x1p40)},
    {uniform(-30, 30), beside(1.5707963267948966)},
};

const Rows rows = {
    {.name = "cexpl",
     .signature = unary,
     .variants = "ex",
     .reference = mpc_exp,
     .regions = exponential_regions,
     .bound = 0.6,
     .directed_bound = 4.2},
    {.name = "cexp2l",
     .signature = unary,
     .variants = "ex",
     .reference = [](const Reals& z) { return exp_in_base<mpfr_exp2>(z, ln(2)); },
     .regions = exponential_regions,
     .bound = 0.6,
     .directed_bound = 4.2},
    {.name = "cexp10l",
     .signature = unary,
     .variants = "ex",
     .reference = [](const Reals& z) { return exp_in_base<mpfr_exp10>(z, ln(10)); },
     .regions = exponential_regions,
     .bound = 0.6,
     .directed_bound = 4.2},
    {.name = "clogl",
     .signature = unary,
     .variants = "ex",
     .reference = mpc_log,
     .regions = logarithm_regions,
     .bound = 0.6,
     .directed_bound = 1.2},
    {.name = "clog2l",
     .signature = unary,
     .reference = [](const Reals& z) { return log_in_base(z, ln(2)); },
     .regions = logarithm_regions,
     .bound = 0.6,
     .directed_bound = 1.2},
    {.name = "clog10l",
     .signature = unary,
     .reference = [](const Reals& z) { return log_in_base(z, ln(10)); },
     .regions = logarithm_regions,
     .bound = 0.6,
     .directed_bound = 1.2},
    {.name = "csqrtl",
     .signature = unary,
     .reference = mpc_sqrt,
     .regions = {{parts, parts},
                 {anywhere, anywhere},
                 {anywhere, tiny},
                 {tiny, anywhere},
                 {signed_binades(0, 0x1p-16300L), signed_binades(0, 0x1p-16300L)},
                 {signed_binades(0x1p16300L, fp::max_finite<long double>), parts}},
     .bound = 0.6,
     .directed_bound = 1.2},
    {.name = "ccoshl",
     .signature = unary,
     .variants = "ex",
     .reference = mpc_cosh,
     .regions = hyperbolic_regions,
     .bound = 0.6,
     .directed_bound = 4.2},
    {.name = "csinhl",
     .signature = unary,
     .variants = "ex",
     .reference = mpc_sinh,
     .regions = hyperbolic_regions,
     .bound = 0.6,
     .directed_bound = 4.2},
    {.name = "ctanhl",
     .signature = unary,
     .variants = "ex",
     .reference = mpc_tanh,
     .regions = tangent_regions,
     .bound = 0.6,
     .directed_bound = 5.5},
    {.name = "ccosl",
     .signature = unary,
     .reference = mpc_cos,
     .regions = circular_regions,
     .bound = 0.6,
     .directed_bound = 4.2},
    {.name = "csinl",
     .signature = unary,
     .reference = mpc_sin,
     .regions = circular_regions,
     .bound = 0.6,
     .directed_bound = 4.2},
    {.name = "ctanl",
     .signature = unary,
     .reference = mpc_tan,
     .regions = circular_regions,
     .bound = 0.6,
     .directed_bound = 5.5},
};

}  // namespace
}  // namespace vorn::test
