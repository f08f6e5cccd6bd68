// The complex exponentials in every base.
#include <algorithm>

#include "complex/references.h"

namespace vorn::test::complex {

// b^z = b^x (cos(y ln b) + i sin(y ln b)). The angle keeps all its bits, for y of any size.
template <long base>
Reals power_of(const Reals& z) {
  if (!z[0].is_finite() || !z[1].is_finite()) {
    const Real log_of_base = base == 2 ? compute(mpfr_const_log2) : compute(mpfr_log, Real(base));
    ComplexNumber result;
    mpc_exp(result.get(), ComplexNumber(z[0] * log_of_base, z[1] * log_of_base).get(), MPC_RNDNN);
    return result.parts();
  }
  const mpfr_prec_t precision =
      Real::precision + (z[1].is_zero() ? 0 : std::max(0l, z[1].exponent()));
  mpfr_t angle, cosine, sine;
  mpfr_inits2(precision, angle, cosine, sine, static_cast<mpfr_ptr>(nullptr));
  if (base == 2) {
    mpfr_const_log2(angle, MPFR_RNDN);
  } else {
    mpfr_set_si(angle, base, MPFR_RNDN);
    mpfr_log(angle, angle, MPFR_RNDN);
  }
  mpfr_mul(angle, angle, z[1].get(), MPFR_RNDN);
  mpfr_sin_cos(sine, cosine, angle, MPFR_RNDN);
  const Real modulus = compute(base == 2 ? mpfr_exp2 : mpfr_exp10, z[0]);
  Real c, s;
  mpfr_set(c.get(), cosine, MPFR_RNDN);
  mpfr_set(s.get(), sine, MPFR_RNDN);
  mpfr_clears(angle, cosine, sine, static_cast<mpfr_ptr>(nullptr));
  if (z[1].is_zero()) s = z[1];
  return {modulus * c, modulus * s};
}

template Reals power_of<2>(const Reals& z);
template Reals power_of<10>(const Reals& z);

namespace {

// Tiny parts with x ln b beside (y ln b)^2 / 2, where the real part lies within an ulp of the
// double work on either side of 1 and the roundings of that work decide which.
Reals beside_one(Random& random, const Real& log_of_base) {
  const Real y = signed_binades(0x1p-80, 0x1p-10).draw(random, kind_of<double>);
  const Real angle = y * log_of_base;
  const Real share = Real(0.5) + random.fraction();
  return {share * angle * angle / (Real(2) * log_of_base), y};
}

Reals beside_one_in_base_e(Random& random) { return beside_one(random, Real(1)); }
Reals beside_one_in_base_2(Random& random) { return beside_one(random, compute(mpfr_const_log2)); }
Reals beside_one_in_base_10(Random& random) {
  return beside_one(random, compute(mpfr_log, Real(10)));
}

// x = (64 m + 63) ln2/64 + r, where e^x = 2^m 2^(63/64) e^r: the step whose root of two lies
// nearest 2, so that an error relative to e^x is largest in ulps, with r from 0.0038 to 0.005,
// about where the polynomial for e^r - 1 of the table path is furthest from it (0.0235 2^-53 of
// the value at r = 0.0045). A tiny y, whose path takes cos y as 1 and sin y as y, leaves that
// error alone in the real part.
Reals worst_step_of_exp(Random& random) {
  const Real steps = 64 * random.between(-1000, 1000) + 63;
  const Real r = uniform(0.0038, 0.005).draw(random, kind_of<double>);
  return {steps * compute(mpfr_const_log2) / 64 + r,
          signed_binades(0x1p-968, 0x1p-253).draw(random, kind_of<double>)};
}

// From 2^23 to 2^30 the kernels of sin(y ln b) and cos(y ln b) reduce y by multiples of
// pi/(2 ln b) held in five pieces, to some 2^-138 of each multiple: an absolute error of up to
// 2^-107 where y nears 2^30, which beside a zero of the sine or the cosine is a relative one. These
// are the doubles there (and from 2^17 on) nearest a multiple, found by lattice reduction in each
// binade, with the largest ratio of y to their distance from it: 2^84.5 for the first in base 2,
// whose kernel's sine or cosine lies 0.205 2^-53 from the value, and 2^80.8 for the first six in
// base 10, with 0.078, and 0.093 for the seventh.
constexpr double beside_turns_in_base_2[] = {0x1.255b121012ccdp+29, 0x1.31087641d16b6p+29,
                                             0x1.19adadde542e4p+29, 0x1.3cb5da739009fp+29,
                                             0x1.0e0049ac958fbp+29, 0x1.48633ea54ea88p+29};
constexpr double beside_turns_in_base_10[] = {
    0x1.d43f5bea3170dp+29, 0x1.d43f5bea3170dp+28, 0x1.d43f5bea3170dp+27, 0x1.d43f5bea3170dp+26,
    0x1.d43f5bea3170dp+25, 0x1.d43f5bea3170dp+24, 0x1.a71b8726ca417p+29, 0x1.79f7b26363121p+29};

template <const auto& ys>
Reals beside_turns(Random& random) {
  const double y = ys[random.next() % std::size(ys)];
  return {uniform(-3, 3).draw(random, kind_of<double>), random.coin() ? -y : y};
}

// Everyday arguments, real parts beside where the parts overflow and underflow, imaginary parts of
// every size, and tiny parts, where the real part lies beside 1: drawn apart, and drawn together.
std::vector<Region> exp_plane(double overflow, double underflow, double largest,
                              Reals (*beside_one)(Random&)) {
  const Range angle = signed_binades(0, largest);
  return {Region({uniform(-3, 3), uniform(-3, 3)}),
          Region({uniform(-10, 10), uniform(-100, 100)}),
          Region({uniform(underflow, overflow), angle}),
          Region({signed_binades(0, 1), angle}),
          Region({beside(overflow), uniform(-3, 3)}),
          Region({beside(underflow), uniform(-3, 3)}),
          Region({uniform(underflow - 40, underflow), uniform(-3, 3)}),
          Region({signed_binades(0x1p-160, 0x1p-20), signed_binades(0x1p-80, 0x1p-10)}),
          Region(beside_one)};
}

const Rows rows = {
    {.name = "cexp",
     .signature = signature<vorn_complex_double(vorn_complex_double)>(),
     .reference = mpc_exp,
     .regions = joined(exp_plane(709.8, -745.1, 1e308, beside_one_in_base_e),
                       {Region(worst_step_of_exp).sampled(5000),
                        // As for the hyperbolic functions, the kernels beside a zero of the sine or
                        // the cosine, with e^x's 0.04 ulps: 0.78 ulps, and 3.25 in the caller's
                        // direction below 2^17 and 1.12 above (the _e9 form rounds to nearest).
                        Region(beside_quarter_turn).allowing(0.78, "", 3.25).sampled(5000),
                        Region(beside_far_quarter_turn).allowing(0, "", 1.13).sampled(2000)}),
     // e^x as the table path's pair lies up to 0.0396 ulps from it (at the 63rd step, where the
     // polynomial is furthest from e^r - 1), to which the lanes of sin y and cos y add a little.
     .bound = 0.545,
     .directed_bound = 1.1,
     .timed = everyday()},
    {.name = "cexpf",
     .signature = signature<vorn_complex_float(vorn_complex_float)>(),
     .reference = mpc_exp,
     .regions = exp_plane(88.8, -103.9, 3e38, beside_one_in_base_e),
     .bound = 0.51,
     .directed_bound = 1.01,
     .timed = everyday()},
    {.name = "cexp2",
     .signature = signature<vorn_complex_double(vorn_complex_double)>(),
     .reference = power_of<2>,
     // Beside the turns the parts reach 0.5 + 0.205 ulps, and a little more; the function rounds
     // to nearest in every direction.
     .regions = joined(
         exp_plane(1024, -1074, 1e308, beside_one_in_base_2),
         {Region(beside_turns<beside_turns_in_base_2>).allowing(0.72, "", 1.22).sampled(5000)}),
     .bound = 0.52,
     .directed_bound = 1.1,
     .timed = everyday()},
    {.name = "cexp2f",
     .signature = signature<vorn_complex_float(vorn_complex_float)>(),
     .reference = power_of<2>,
     .regions = exp_plane(128, -149, 3e38, beside_one_in_base_2),
     .bound = 0.51,
     .directed_bound = 1.01,
     .timed = everyday()},
    {.name = "cexp10",
     .signature = signature<vorn_complex_double(vorn_complex_double)>(),
     .reference = power_of<10>,
     // Beside the turns the parts reach 0.5 + 0.093 ulps, and a little more; in a direction the
     // halves are formed to nearest and rounded once, an ulp at most beyond that.
     .regions = joined(
         exp_plane(308.3, -323.3, 1e308, beside_one_in_base_10),
         {Region(beside_turns<beside_turns_in_base_10>).allowing(0.61, "", 1.11).sampled(5000)}),
     .bound = 0.52,
     .directed_bound = 1.1,
     .timed = everyday()},
    {.name = "cexp10f",
     .signature = signature<vorn_complex_float(vorn_complex_float)>(),
     .reference = power_of<10>,
     .regions = exp_plane(38.6, -44.8, 3e38, beside_one_in_base_10),
     .bound = 0.51,
     .directed_bound = 1.01,
     .timed = everyday()},
};

}  // namespace
}  // namespace vorn::test::complex
