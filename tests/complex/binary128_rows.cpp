#include "support/registry.h"

namespace vorn::test {
namespace {

using ComplexQuad = vorn_complex_quad(vorn_complex_quad);

const Range parts = uniform(-3, 3);

// The regions of a function of a complex argument: everyday values, the axes, every binade, and
// some that the function names.
std::vector<Region> complex_regions(std::initializer_list<Region> own) {
  std::vector<Region> regions = {{parts, parts},
                                 {uniform(-20, 20), uniform(-20, 20)},
                                 {signed_binades(0x1p-120, 1e4), signed_binades(0x1p-120, 1e4)},
                                 {parts, uniform(0, 0)},
                                 {uniform(0, 0), parts}};
  regions.insert(regions.end(), own);
  return regions;
}

Real exp_of(const Real& x) { return compute(mpfr_exp, x); }
Real sin_of(const Real& x) { return compute(mpfr_sin, x); }
Real cos_of(const Real& x) { return compute(mpfr_cos, x); }
Real log2e() { return compute(mpfr_const_log2); }

// b^z = e^(z ln b).
Reals exp_in_base(const Reals& z, const Real& log_of_base) {
  const Real modulus = exp_of(z[0] * log_of_base);
  const Real angle = z[1] * log_of_base;
  return {modulus * cos_of(angle), modulus * sin_of(angle)};
}

Reals exp2_reference(const Reals& z) { return exp_in_base(z, log2e()); }
Reals exp10_reference(const Reals& z) { return exp_in_base(z, compute(mpfr_log, Real(10))); }

// expm1(x) cos y - 2 sin^2(y/2) + i e^x sin y, which loses nothing near 0.
Reals expm1_reference(const Reals& z) {
  const Real half_sine = sin_of(scaled(z[1], -1));
  return {compute(mpfr_expm1, z[0]) * cos_of(z[1]) - scaled(half_sine * half_sine, 1),
          exp_of(z[0]) * sin_of(z[1])};
}

Reals log_in_base(const Reals& z, const Real& log_of_base) {
  const Real modulus = compute(mpfr_hypot, z[0], z[1]);
  return {compute(mpfr_log, modulus) / log_of_base, compute(mpfr_atan2, z[1], z[0]) / log_of_base};
}

Reals log2_reference(const Reals& z) { return log_in_base(z, log2e()); }
Reals log10_reference(const Reals& z) { return log_in_base(z, compute(mpfr_log, Real(10))); }

// ln |1 + z| = log1p(2x + x^2 + y^2) / 2.
Reals log1p_reference(const Reals& z) {
  const Real excess = scaled(z[0], 1) + z[0] * z[0] + z[1] * z[1];
  return {scaled(compute(mpfr_log1p, excess), -1), compute(mpfr_atan2, z[1], z[0] + 1)};
}

// And, for functions that grow no faster than a power, parts of any size.
std::vector<Region> regions_of_any_size(std::initializer_list<Region> own) {
  std::vector<Region> regions = complex_regions(own);
  regions.push_back({signed_binades(0, 0x1p16383Q), signed_binades(0, 0x1p16383Q)});
  return regions;
}

Reals modulus(const Reals& z) { return {compute(mpfr_hypot, z[0], z[1])}; }
Reals argument(const Reals& z) { return {compute(mpfr_atan2, z[1], z[0])}; }
Reals unit_vector(const Reals& t) { return {cos_of(t[0]), sin_of(t[0])}; }
Reals unit_vector_in_degrees(const Reals& t) { return unit_vector({t[0] * pi() / 180}); }

const Rows rows = {
    {.name = "__crealq", .signature = signature<Quad(vorn_complex_quad)>()},
    {.name = "__cimagq", .signature = signature<Quad(vorn_complex_quad)>()},
    {.name = "__conjq", .signature = signature<ComplexQuad>()},
    {.name = "__cprojq", .signature = signature<ComplexQuad>()},
    {.name = "__cabsq",
     .signature = signature<Quad(vorn_complex_quad)>(),
     .reference = modulus,
     .regions = regions_of_any_size({}),
     .bound = 0.5,
     .directed_bound = 1},
    {.name = "__cargq",
     .signature = signature<Quad(vorn_complex_quad)>(),
     .reference = argument,
     .regions = regions_of_any_size({}),
     .bound = 0.5,
     .directed_bound = 1},
    {.name = "__cisq",
     .signature = signature<vorn_complex_quad(Quad)>(),
     .reference = unit_vector,
     .regions = {uniform(-10, 10), signed_binades(0x1p-120, 1e30)},
     .bound = 0.5,
     .directed_bound = 1},
    {.name = "__cisdq",
     .signature = signature<vorn_complex_quad(Quad)>(),
     .reference = unit_vector_in_degrees,
     .regions = {uniform(-720, 720), signed_binades(0x1p-120, 1e30)},
     .bound = 0.5,
     .directed_bound = 1.01},
    {.name = "__cexpq",
     .signature = signature<ComplexQuad>(),
     .reference = mpc_exp,
     .regions = complex_regions({{uniform(-11500, 11400), parts},
                                 {uniform(11350, 11400), signed_binades(0x1p-16000Q, 2)},
                                 {uniform(-11440, -11340), parts},
                                 {parts, uniform(-1e6, 1e6)}}),
     .bound = 2.6,
     .directed_bound = 6.8,
     .timed = {parts, parts}},
    {.name = "__cexp2q",
     .signature = signature<ComplexQuad>(),
     .reference = exp2_reference,
     // The roundings of x ln 2 and y ln 2 cost more the larger the parts are.
     .regions =
         {{parts, parts},
          {parts, uniform(0, 0)},
          {uniform(0, 0), parts},
          Region({uniform(-20, 20), uniform(-20, 20)}).allowing(22.5),
          Region({signed_binades(0x1p-120, 1e4), signed_binades(0x1p-120, 1e4)}).allowing(8500),
          Region({uniform(-16500, 16390), parts}).allowing(17600)},
     .bound = 2.8,
     .directed_bound = 6.3,
     .scale = against_modulus,
     .timed = {parts, parts}},
    {.name = "__cexp10q",
     .signature = signature<ComplexQuad>(),
     .reference = exp10_reference,
     // The roundings of x ln 10 and y ln 10 cost more the larger the parts are.
     .regions =
         {{parts, parts},
          {parts, uniform(0, 0)},
          {uniform(0, 0), parts},
          Region({uniform(-20, 20), uniform(-20, 20)}).allowing(90),
          Region({signed_binades(0x1p-120, 1e4), signed_binades(0x1p-120, 1e4)}).allowing(37000),
          Region({uniform(-4966, 4934), parts}).allowing(18000)},
     .bound = 6.1,
     .directed_bound = 11.7,
     .scale = against_modulus,
     .timed = {parts, parts}},
    {.name = "__cexpm1q",
     .signature = signature<ComplexQuad>(),
     .reference = expm1_reference,
     .regions = complex_regions({{signed_binades(0x1p-120, 1), signed_binades(0x1p-120, 1)},
                                 {uniform(-1, 1), uniform(-40, 40)}}),
     .bound = 2.4,
     .directed_bound = 4.7,
     .scale = against_modulus,
     .timed = {parts, parts}},
    {.name = "__clogq",
     .signature = signature<ComplexQuad>(),
     .reference = mpc_log,
     .regions = regions_of_any_size(
         {{uniform(0.5, 1.5), signed_binades(0x1p-120, 0.5)}, {uniform(-1, 1), uniform(-1, 1)}}),
     .bound = 1.9,
     .directed_bound = 4.1,
     .timed = {uniform(0.01, 100), uniform(0.01, 100)}},
    {.name = "__clog2q",
     .signature = signature<ComplexQuad>(),
     .reference = log2_reference,
     .regions = regions_of_any_size({{uniform(0.5, 1.5), signed_binades(0x1p-120, 0.5)}}),
     .bound = 2.4,
     .directed_bound = 5.1,
     .timed = {uniform(0.01, 100), uniform(0.01, 100)}},
    {.name = "__clog10q",
     .signature = signature<ComplexQuad>(),
     .reference = log10_reference,
     .regions = regions_of_any_size({{uniform(0.5, 1.5), signed_binades(0x1p-120, 0.5)}}),
     .bound = 2.5,
     .directed_bound = 5.5,
     .timed = {uniform(0.01, 100), uniform(0.01, 100)}},
    {.name = "__clog1pq",
     .signature = signature<ComplexQuad>(),
     .reference = log1p_reference,
     .regions = regions_of_any_size({{signed_binades(0x1p-120, 1), signed_binades(0x1p-120, 1)},
                                     {uniform(-2, 0), uniform(-1, 1)}}),
     .bound = 2.4,
     .directed_bound = 4.1,
     .timed = {uniform(0.01, 100), uniform(0.01, 100)}},
    {.name = "__cpowq",
     .signature = signature<vorn_complex_quad(vorn_complex_quad, vorn_complex_quad)>(),
     .reference = mpc_pow,
     // The rounding of w log z costs more the larger that product is.
     .regions = {{parts, parts, parts, parts},
                 Region(
                     {uniform(0.01, 100), uniform(0.01, 100), uniform(-20, 20), uniform(-20, 20)})
                     .allowing(400)},
     .bound = 18.5,
     .directed_bound = 37,
     .scale = against_modulus,
     .timed = {uniform(0.01, 100), uniform(0.01, 100), parts, parts}},
};

}  // namespace
}  // namespace vorn::test
