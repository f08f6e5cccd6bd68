// The complex powers. Their errors are measured against the modulus, and grow with the exponent.
#include "complex/references.h"

namespace vorn::test::complex {
namespace {

// e^(w log z) turns the last bits of w log z into relative errors of the result: measured in the
// modulus times |w log z|, they do not grow with the exponent.
Real modulus_times_exponent(const Reals& inputs, const Reals& exact) {
  ComplexNumber log;
  mpc_log(log.get(), ComplexNumber(inputs[0], inputs[1]).get(), MPC_RNDNN);
  const Real re = inputs[2] * log.real() - inputs[3] * log.imaginary();
  const Real im = inputs[2] * log.imaginary() + inputs[3] * log.real();
  const Real size = compute(mpfr_hypot, re, im);
  const Real modulus = against_modulus(inputs, exact);
  return size > 1 ? modulus * size : modulus;
}

const Scale against_exponent = {modulus_times_exponent,
                                "the modulus of the result times |w log z|, where that exceeds 1"};

// `far` allows for the growth of the error where |z| reaches 1e30 and |w| 14, and |w log z| 900.
std::vector<Region> power_plane(double far = 0) {
  const Range part = uniform(-3, 3);
  const Range zero = integers(0, 0);
  const Range small = signed_binades(0x1p-1074, 0x1p-20);
  const Range tiny = signed_binades(0x1p-1074, 0x1p-100);
  const Range huge = signed_binades(0x1p100, 0x1p1023);
  return {Region({part, part, part, part}),
          Region({signed_binades(1e-30, 1e30), signed_binades(1e-30, 1e30), uniform(-10, 10),
                  uniform(-10, 10)})
              .allowing(far),
          // Real bases, real exponents, or both.
          Region({part, zero, part, part}), Region({part, part, part, zero}),
          Region({uniform(-10, 10), zero, uniform(-20, 20), zero}),
          Region({part, part, zero, part}),
          // Beside the unit circle, where the result lies beside 1 or beside a modulus of 1.
          Region({integers(-1, 1), small, part, part}),
          Region({small, integers(-1, 1), part, part}), Region({beside(1), small, part, part}),
          // Far from it, where |ln|z|| reaches 745 and the turns and the modulus take its products
          // with w whole; Re w is kept small enough that the modulus stays in range.
          Region({tiny, tiny, uniform(-1, 1), uniform(-10, 10)}),
          Region({huge, signed_binades(0x1p-1074, 0x1p1023), uniform(-1, 1), uniform(-10, 10)})};
}

// C's Annex G gives cpow no special values of its own: it is cexp(w clog z), with what
// exceptions that raises.
const std::vector<Exception> open_special_values = {
    {Property::annex_g, "", "Annex G leaves the special values of a power open"}};

const Rows rows = {
    {.name = "cpow",
     .signature = signature<vorn_complex_double(vorn_complex_double, vorn_complex_double)>(),
     .reference = mpc_pow,
     // The angle's error grows with the exponent times ln|z|: 1.14 ulp for |z| up to 1e30.
     .regions = power_plane(1.4),
     .bound = 0.8,
     .directed_bound = 1.85,
     .scale = against_modulus,
     .timed = {everyday()[0], everyday()[1], everyday()[0], everyday()[1]},
     .exceptions = open_special_values},
    {.name = "cpowf",
     .signature = signature<vorn_complex_float(vorn_complex_float, vorn_complex_float)>(),
     .reference = mpc_pow,
     .regions = power_plane(),
     .bound = 0.51,
     .directed_bound = 1.01,
     .scale = against_modulus,
     .timed = {everyday()[0], everyday()[1], everyday()[0], everyday()[1]},
     .exceptions = open_special_values},
    {.name = "cpowl",
     .signature =
         signature<vorn_complex_long_double(vorn_complex_long_double, vorn_complex_long_double)>(),
     .reference = mpc_pow,
     .regions = power_plane(),
     // e^(w log z) in the caller's precision, with x87 chains in the caller's direction, reaches
     // 3.12 to nearest and 6.47 directed over eight seeds at ten times the draw, whose worst
     // figures spread by 0.89 and 1.57.
     .bound = 4.1,
     .directed_bound = 8.1,
     .scale = against_exponent,
     .timed = {everyday()[0], everyday()[1], everyday()[0], everyday()[1]},
     .exceptions = open_special_values},
};

}  // namespace
}  // namespace vorn::test::complex
