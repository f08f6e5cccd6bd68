#include <algorithm>
#include <utility>

#include "complex/references.h"
#include "support/registry.h"

namespace vorn::test {
namespace {

using ComplexQuad = vorn_complex_quad(vorn_complex_quad);

const Range parts = uniform(-3, 3);

// Beside the zeros of cos y and sin y, and with x and y exchanged.
const Region beside_zero = complex::beside_zero_of_circular<Quad, 1, complex::Turn::none>;
const Region turned_beside_zero = complex::beside_zero_of_circular<Quad, 1, complex::Turn::quarter>;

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

// log1p(a + x^2 + y^2) / 2, with the sum formed exactly: beside the unit circle, and where the
// modulus lies beside 0, it cancels far below the bits of a Real.
Real half_log1p_of_squares_and(const Real& a, const Real& x, const Real& y) {
  if (!a.is_finite() || !x.is_finite() || !y.is_finite())
    return scaled(compute(mpfr_log1p, a + x * x + y * y), -1);
  // Each term's bits lie between twice a part's exponent, less its digits, and 2 above.
  constexpr long digits = Real::precision;
  long highest = 0;
  long lowest = 0;
  for (const auto& [term, power] : {std::pair{&a, 1}, {&x, 2}, {&y, 2}}) {
    if (term->is_zero()) continue;
    highest = std::max(highest, power * term->exponent() + 2);
    lowest = std::min(lowest, power * (term->exponent() - digits));
  }
  mpfr_t sum, square;
  mpfr_inits2(highest - lowest + 2, sum, square, static_cast<mpfr_ptr>(nullptr));
  mpfr_mul(sum, x.get(), x.get(), MPFR_RNDN);
  mpfr_mul(square, y.get(), y.get(), MPFR_RNDN);
  mpfr_add(sum, sum, square, MPFR_RNDN);
  mpfr_add(sum, sum, a.get(), MPFR_RNDN);
  Real result;
  result.make_odd_if(mpfr_log1p(result.get(), sum, MPFR_RNDZ));
  mpfr_clears(sum, square, static_cast<mpfr_ptr>(nullptr));
  return scaled(result, -1);
}

// ln |z| = log1p(x^2 + y^2 - 1) / 2, and its quotients by ln 2 and ln 10.
Reals log_in_base(const Reals& z, const Real& log_of_base) {
  return {half_log1p_of_squares_and(Real(-1), z[0], z[1]) / log_of_base,
          compute(mpfr_atan2, z[1], z[0]) / log_of_base};
}

Reals log_reference(const Reals& z) { return log_in_base(z, Real(1)); }
Reals log2_reference(const Reals& z) { return log_in_base(z, log2e()); }
Reals log10_reference(const Reals& z) { return log_in_base(z, compute(mpfr_log, Real(10))); }

// ln |1 + z| = log1p(2x + x^2 + y^2) / 2.
Reals log1p_reference(const Reals& z) {
  return {half_log1p_of_squares_and(scaled(z[0], 1), z[0], z[1]),
          compute(mpfr_atan2, z[1], z[0] + 1)};
}

// And, for functions that grow no faster than a power, parts of any size.
std::vector<Region> regions_of_any_size(std::initializer_list<Region> own) {
  std::vector<Region> regions = complex_regions(own);
  regions.push_back({signed_binades(0, 0x1p16383Q), signed_binades(0, 0x1p16383Q)});
  return regions;
}

// And, for the logarithms, where their real parts rest on the last bits of x^2 + y^2: with one part
// +-1 and the other small, down to where its square lies below the normal range, and beside the
// unit circle.
const Range small = signed_binades(0, 0x1p-8);

std::vector<Region> logarithm_regions(std::initializer_list<Region> own) {
  std::vector<Region> regions = regions_of_any_size(own);
  const Range unit = signed_binades(1, 1);
  regions.insert(regions.end(), {Region({unit, small}), Region({small, unit}),
                                 Region(complex::beside_unit_circle)});
  return regions;
}

// For log(1 + z), the same places of 1 + z: z = -2, -1 or 0 and a small y; x = -1 + small, y = +-1;
// and beside the circle moved by -1, where x - 1 is exact at a part beside +-1.
Reals beside_unit_circle_less_one(Random& random) {
  Reals z = complex::beside_unit_circle(random);
  z[0] = z[0] - 1;
  return z;
}

Reals beside_minus_one_and_unit(Random& random) {
  return {small.draw<__float128>(random) - 1, Real(random.coin() ? 1 : -1)};
}

std::vector<Region> successor_log_regions(std::initializer_list<Region> own) {
  std::vector<Region> regions = regions_of_any_size(own);
  regions.insert(regions.end(),
                 {Region({integers(-2, 0), small}), Region(beside_minus_one_and_unit),
                  Region(beside_unit_circle_less_one)});
  return regions;
}

// C's cproj: every infinity, whatever the other part, is +inf with the imaginary part's sign on 0.
Reals projection(const Reals& z) {
  if (!z[0].is_infinite() && !z[1].is_infinite()) return z;
  return {Real(fp::infinity<double>), z[1].sign_bit() ? -Real(0) : Real(0)};
}

Reals modulus(const Reals& z) { return {compute(mpfr_hypot, z[0], z[1])}; }
Reals argument(const Reals& z) { return {compute(mpfr_atan2, z[1], z[0])}; }
Reals unit_vector(const Reals& t) { return {cos_of(t[0]), sin_of(t[0])}; }

Reals unit_vector_in_degrees(const Reals& t) { return unit_vector({t[0] * pi() / 180}); }

// From |x| = 8191 ln 2, where e^-2|x| lies below the normal range, tanh's imaginary part is a zero
// with the sign of sin 2y; tan takes it from there where it turns to tanh(iz): beyond |y| = 5678,
// where cosh 2y overflows, and for |x| from half the largest number on.
const Real tanh_part_vanishes = Real(Quad{0x1.62d918ce2421d65ff90ac8f4ce66p12Q});

bool tanh_imaginary_vanishes(const Reals& z, size_t part) {
  return part == 1 && z[0].is_finite() && z[1].is_finite() && abs(z[0]) >= tanh_part_vanishes;
}

bool tan_real_vanishes(const Reals& z, size_t part) {
  const Real half_of_max = Value::parse("max", kind_of<Quad>).real() / 2;
  const bool turns_to_tanh = abs(z[1]) > 5678 || abs(z[0]) >= half_of_max;
  return part == 0 && z[0].is_finite() && z[1].is_finite() && turns_to_tanh &&
         abs(z[1]) >= tanh_part_vanishes;
}

// (log1p(4x / |z - 1|^2) / 4, atan2(2y, 1 - |z|^2) / 2): MPC's own takes minutes where the parts
// differ much in size.
Reals atanh_reference(const Reals& z) {
  const Real below = z[0] - 1;
  const Real above = z[0] + 1;
  const Real y2 = z[1] * z[1];
  const Real distance = below * below + y2;
  const Real ratio = scaled(z[0], 2) / distance;  // log1p of it loses nothing, but beside -1
  const Real real = abs(ratio) < Real(0.5) ? compute(mpfr_log1p, ratio)
                                           : compute(mpfr_log, (above * above + y2) / distance);
  const Real denominator = Real(1) - z[0] * z[0] - y2;
  return {scaled(real, -2), scaled(compute(mpfr_atan2, scaled(z[1], 1), denominator), -1)};
}

// atan z = -i atanh(iz).
Reals atan_reference(const Reals& z) {
  const Reals turned = atanh_reference({-z[1], z[0]});
  return {turned[1], -turned[0]};
}

// Beyond 2^7000, acosh z = log 2z and asinh z = log 2z for x >= 0, both to within 2^-13999.
bool is_huge(const Reals& z) { return std::max(abs(z[0]), abs(z[1])) > scaled(1, 7000); }

Reals log_of_double(const Real& x, const Real& y) {
  return {compute(mpfr_log, scaled(compute(mpfr_hypot, x, y), 1)), compute(mpfr_atan2, y, x)};
}

// MPC's inverse functions take up to a tenth of a second a call. So, from Hull, Fairgrieve and
// Tang, acosh(x + iy) = acosh A + i sign(y) acos(x/A) and asinh(x + iy) = sign(x) acosh A' + i
// asin(y/A'), where A = (|z + 1| + |z - 1|)/2 and A' = (|z + i| + |z - i|)/2, in 3000 bits.
constexpr mpfr_prec_t wide = 3000;

// (acosh A, the inverse function of `ratio` / A) for A = (|p + 1 + iq| + |p - 1 + iq|)/2.
Reals hull_fairgrieve_tang(const Real& p, const Real& q,
                           int (*inverse)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)) {
  mpfr_t a, b, c;
  mpfr_inits2(wide, a, b, c, static_cast<mpfr_ptr>(nullptr));
  mpfr_add_ui(a, p.get(), 1, MPFR_RNDN);
  mpfr_hypot(a, a, q.get(), MPFR_RNDN);
  mpfr_sub_ui(b, p.get(), 1, MPFR_RNDN);
  mpfr_hypot(b, b, q.get(), MPFR_RNDN);
  mpfr_add(a, a, b, MPFR_RNDN);
  mpfr_div_2ui(a, a, 1, MPFR_RNDN);
  mpfr_div(c, p.get(), a, MPFR_RNDN);
  mpfr_set_ui(b, 1, MPFR_RNDN);
  mpfr_min(c, c, b, MPFR_RNDN);  // against a last-bit excess
  inverse(c, c, MPFR_RNDN);
  mpfr_acosh(a, a, MPFR_RNDN);
  Reals parts(2);
  mpfr_set(parts[0].get(), a, MPFR_RNDN);
  mpfr_set(parts[1].get(), c, MPFR_RNDN);
  mpfr_clears(a, b, c, static_cast<mpfr_ptr>(nullptr));
  return parts;
}

Real signed_as(const Real& magnitude, const Real& sign) {
  return sign.sign_bit() ? -magnitude : magnitude;
}

// Where A is 1 to within more than 3000 bits: the first terms in q, whose square is lost.
Reals beside_axis(const Real& p, const Real& q, bool arc_cosine) {
  const Real p2 = p * p;
  if (abs(p) < Real(1)) {
    const Real real = abs(q) / compute(mpfr_sqrt, Real(1) - p2);
    return {real, arc_cosine ? compute(mpfr_acos, p) : compute(mpfr_asin, p)};
  }
  const Real real = compute(mpfr_acosh, abs(p));
  const Real offset = abs(q) / compute(mpfr_sqrt, p2 - Real(1));
  const Real angle = arc_cosine ? offset : scaled(pi(), -1) - offset;
  if (!p.sign_bit()) return {real, angle};
  return {real, arc_cosine ? pi() - angle : -angle};
}

bool is_beside_axis(const Real& p, const Real& q) {
  return abs(q) < scaled(1, -1000) && abs(abs(p) - Real(1)) > scaled(1, -400);
}

Reals acosh_reference(const Reals& z) {
  if (is_huge(z)) return log_of_double(z[0], z[1]);
  const Reals parts = is_beside_axis(z[0], z[1]) ? beside_axis(z[0], z[1], true)
                                                 : hull_fairgrieve_tang(z[0], z[1], mpfr_acos);
  return {parts[0], signed_as(parts[1], z[1])};
}

Reals asinh_of(const Real& x, const Real& y) {
  if (is_huge({x, y})) {
    if (!x.sign_bit()) return log_of_double(x, y);
    const Reals reflected = log_of_double(-x, -y);
    return {-reflected[0], -reflected[1]};
  }
  const Reals parts =
      is_beside_axis(y, x) ? beside_axis(y, x, false) : hull_fairgrieve_tang(y, x, mpfr_asin);
  return {signed_as(parts[0], x), parts[1]};
}

Reals asinh_reference(const Reals& z) { return asinh_of(z[0], z[1]); }

// acos z = -i acosh z where y >= 0, and i acosh z elsewhere; asin z = -i asinh(iz).
Reals acos_reference(const Reals& z) {
  const Reals hyperbolic = acosh_reference(z);
  if (z[1].sign_bit()) return {-hyperbolic[1], hyperbolic[0]};
  return {hyperbolic[1], -hyperbolic[0]};
}

Reals asin_reference(const Reals& z) {
  const Reals hyperbolic = asinh_of(-z[1], z[0]);
  return {hyperbolic[1], -hyperbolic[0]};
}

// Beside the branch points, inside the unit circle, with parts of very different sizes, and with
// either part below 2^-8100, where the functions take forms of their own.
const Range below_small_parts = signed_binades(0, 0x1p-8000Q);

std::vector<Region> inverse_regions_with(const Region& tiny_real, const Region& tiny_imaginary) {
  return complex_regions({{beside(1), signed_binades(0x1p-300Q, 1)},
                          {signed_binades(0x1p-300Q, 1), beside(1)},
                          {uniform(-1.2, 1.2), uniform(-1.2, 1.2)},
                          {signed_binades(0x1p8000Q, 0x1p8200Q), parts},
                          {parts, signed_binades(0x1p8000Q, 0x1p8200Q)},
                          tiny_real,
                          tiny_imaginary});
}

const std::vector<Region> inverse_regions =
    inverse_regions_with({below_small_parts, parts}, {parts, below_small_parts});

// Where the imaginary part of atanh's argument is below 2^-8100, its real part is a quarter of
// log1p(4x / (x - 1)^2) or of log(((x + 1) / (x - 1))^2), whose squares double the errors of the
// rounded sums and quotient. atan is atanh turned a quarter.
constexpr double beside_real_axis = 5.1;
const std::vector<Region> atanh_regions = inverse_regions_with(
    {below_small_parts, parts}, Region({parts, below_small_parts}).allowing(beside_real_axis));
const std::vector<Region> atan_regions = inverse_regions_with(
    Region({below_small_parts, parts}).allowing(beside_real_axis), {parts, below_small_parts});

// C has no e^z - 1 and no log(1 + z): their references follow their formulas at special values.
const std::vector<Exception> beyond_annex_g = {
    {Property::annex_g, "", "C's Annex G has no such function"}};

// C's Annex G gives cpow no special values of its own: it is cexp(w clog z), with what
// exceptions that raises.
const std::vector<Exception> open_special_values = {
    {Property::annex_g, "", "Annex G leaves the special values of a power open"}};

constexpr double beside_negative_axis = 26;
constexpr double beside_negative_axis_directed = 53;

// A base of modulus 1/2 to 2 whose smaller part lies 108 to 120 binades below the larger, either
// the real one, and an everyday exponent: both sides of 2^-113, below which the angle of the base
// is its axis and its distance from it, the smaller part over the larger.
Reals base_beside_axis(Random& random) {
  const Real larger = signed_binades(0.5, 2).draw(random, kind_of<Quad>);
  const Real smaller = larger * signed_binades(0x1p-120Q, 0x1p-108Q).draw(random, kind_of<Quad>);
  const Real c = parts.draw(random, kind_of<Quad>);
  const Real d = parts.draw(random, kind_of<Quad>);
  return random.coin() ? Reals{larger, smaller, c, d} : Reals{smaller, larger, c, d};
}

const Rows rows = {
    {.name = "__crealq",
     .signature = signature<Quad(vorn_complex_quad)>(),
     .reference = [](const Reals& z) { return Reals{z[0]}; },
     .regions = {{all_finite(), all_finite()}}},
    {.name = "__cimagq",
     .signature = signature<Quad(vorn_complex_quad)>(),
     .reference = [](const Reals& z) { return Reals{z[1]}; },
     .regions = {{all_finite(), all_finite()}}},
    {.name = "__conjq",
     .signature = signature<ComplexQuad>(),
     .reference = [](const Reals& z) { return Reals{z[0], -z[1]}; },
     .regions = {{all_finite(), all_finite()}}},
    {.name = "__cprojq",
     .signature = signature<ComplexQuad>(),
     .reference = projection,
     .regions = {{all_finite(), all_finite()}}},
    {.name = "__cabsq",
     .signature = signature<Quad(vorn_complex_quad)>(),
     .reference = modulus,
     .regions = regions_of_any_size({}),
     .bound = 0.501,
     .directed_bound = 1.001},
    {.name = "__cargq",
     .signature = signature<Quad(vorn_complex_quad)>(),
     .reference = argument,
     .regions = regions_of_any_size({}),
     .bound = 0.501,
     .directed_bound = 1.001},
    {.name = "__cisq",
     .signature = signature<vorn_complex_quad(Quad)>(),
     .reference = unit_vector,
     .regions = {uniform(-10, 10), signed_binades(0x1p-120, 1e30)},
     .bound = 0.501,
     .directed_bound = 1.001},
    {.name = "__cisdq",
     .signature = signature<vorn_complex_quad(Quad)>(),
     .reference = unit_vector_in_degrees,
     .regions = {uniform(-720, 720), signed_binades(0x1p-120, 1e30)},
     // The cosine and sine of __sincosdq, which sums pairs before its one rounding.
     .bound = 0.502,
     .directed_bound = 1.01},
    {.name = "__cexpq",
     .signature = signature<ComplexQuad>(),
     .reference = mpc_exp,
     // Where e^x overflows, it comes as the square of e^(x/2), and each product rounds.
     .regions = complex_regions(
         {{uniform(-11500, 11400), parts},
          beside_zero,
          Region({uniform(11350, 11400), signed_binades(0x1p-16000Q, 2)}).allowing(3.1),
          {uniform(-11440, -11340), parts},
          {parts, uniform(-1e6, 1e6)}}),
     .bound = 2.6,
     .directed_bound = 6.8,
     .timed = {parts, parts}},
    {.name = "__cexp2q",
     .signature = signature<ComplexQuad>(),
     .reference = exp2_reference,
     // The roundings of x ln 2 and y ln 2 cost more the larger the parts are.
     .regions = {{parts, parts},
                 {parts, uniform(0, 0)},
                 {uniform(0, 0), parts},
                 Region({uniform(-20, 20), uniform(-20, 20)}).allowing(22.5, "", 29.5),
                 Region({signed_binades(0x1p-120, 1e4), signed_binades(0x1p-120, 1e4)})
                     .allowing(9300, "", 9610),
                 Region({uniform(-16500, 16390), parts}).allowing(18200),
                 // Both sides of 2^-16381, below which y ln 2 is formed from y 2^256.
                 {parts, signed_binades(0, 0x1p-16370Q)}},
     .bound = 4.1,
     .directed_bound = 8.2,
     .scale = against_modulus,
     .timed = {parts, parts}},
    {.name = "__cexp10q",
     .signature = signature<ComplexQuad>(),
     .reference = exp10_reference,
     // The roundings of x ln 10 and y ln 10 cost more the larger the parts are. For parts up to 3
     // each is up to 2^-111, and they move the modulus and the angle together: up to 7.08 ulps
     // found there.
     .regions =
         {Region({parts, parts}).allowing(7.3, "", 15.1),
          {parts, uniform(0, 0)},
          {uniform(0, 0), parts},
          Region({uniform(-20, 20), uniform(-20, 20)}).allowing(100),
          Region({signed_binades(0x1p-120, 1e4), signed_binades(0x1p-120, 1e4)}).allowing(41000),
          Region({uniform(-4966, 4934), parts}).allowing(19000),
          // Both sides of 2^-16381, below which y ln 10 is formed from y 2^256.
          {parts, signed_binades(0, 0x1p-16370Q)}},
     .bound = 7,
     .directed_bound = 15.1,
     .scale = against_modulus,
     .timed = {parts, parts}},
    {.name = "__cexpm1q",
     .signature = signature<ComplexQuad>(),
     .reference = expm1_reference,
     .regions = complex_regions({{signed_binades(0x1p-120, 1), signed_binades(0x1p-120, 1)},
                                 {uniform(-1, 1), uniform(-40, 40)},
                                 // Both sides of |x| = 1, from where e^x cos y - 1 is formed from
                                 // e^z itself.
                                 {beside(1), signed_binades(0x1p-120, 40)}}),
     .bound = 2.8,
     .directed_bound = 5.9,
     .scale = against_modulus,
     .timed = {parts, parts},
     .exceptions = beyond_annex_g},
    {.name = "__clogq",
     .signature = signature<ComplexQuad>(),
     .reference = log_reference,
     .regions = logarithm_regions(
         {{uniform(0.5, 1.5), signed_binades(0x1p-120, 0.5)}, {uniform(-1, 1), uniform(-1, 1)}}),
     .bound = 2.3,
     .directed_bound = 4.6,
     .timed = {uniform(0.01, 100), uniform(0.01, 100)}},
    {.name = "__clog2q",
     .signature = signature<ComplexQuad>(),
     .reference = log2_reference,
     .regions = logarithm_regions({{uniform(0.5, 1.5), signed_binades(0x1p-120, 0.5)}}),
     .bound = 3.1,
     .directed_bound = 5.6,
     .timed = {uniform(0.01, 100), uniform(0.01, 100)}},
    {.name = "__clog10q",
     .signature = signature<ComplexQuad>(),
     .reference = log10_reference,
     .regions = logarithm_regions({{uniform(0.5, 1.5), signed_binades(0x1p-120, 0.5)}}),
     .bound = 3.1,
     .directed_bound = 6.4,
     .timed = {uniform(0.01, 100), uniform(0.01, 100)}},
    {.name = "__clog1pq",
     .signature = signature<ComplexQuad>(),
     .reference = log1p_reference,
     .regions = successor_log_regions({{signed_binades(0x1p-120, 1), signed_binades(0x1p-120, 1)},
                                       {uniform(-2, 0), uniform(-1, 1)}}),
     .bound = 2.7,
     .directed_bound = 4.5,
     .timed = {uniform(0.01, 100), uniform(0.01, 100)},
     .exceptions = beyond_annex_g},
    {.name = "__csqrtq",
     .signature = signature<ComplexQuad>(),
     .reference = mpc_sqrt,
     .regions =
         regions_of_any_size({{signed_binades(0, 0x1p-16382Q), signed_binades(0, 0x1p-16382Q)},
                              {signed_binades(1, 0x1p16383Q), signed_binades(0, 0x1p-16382Q)},
                              {uniform(0, 0), signed_binades(0, 0x1p-16380Q)}}),
     .bound = 2.4,
     .directed_bound = 2.9,
     .timed = {parts, parts}},
    {.name = "__ccoshq",
     .signature = signature<ComplexQuad>(),
     .reference = mpc_cosh,
     // Where cosh x overflows, it comes as the square of e^(|x|/2), and each product rounds.
     .regions = complex_regions(
         {{uniform(-11400, 11400), parts},
          beside_zero,
          Region({uniform(11350, 12100), signed_binades(0x1p-16000Q, 2)}).allowing(3.1)}),
     .bound = 2.3,
     .directed_bound = 6.9,
     .timed = {parts, parts}},
    {.name = "__csinhq",
     .signature = signature<ComplexQuad>(),
     .reference = mpc_sinh,
     // Where cosh x overflows, it comes as the square of e^(|x|/2), and each product rounds.
     .regions = complex_regions(
         {{uniform(-11400, 11400), parts},
          beside_zero,
          Region({uniform(-12100, -11350), signed_binades(0x1p-16000Q, 2)}).allowing(3.2)}),
     .bound = 2.4,
     .directed_bound = 7,
     .timed = {parts, parts}},
    {.name = "__ctanhq",
     .signature = signature<ComplexQuad>(),
     .reference = mpc_tanh,
     // Beyond |x| = 5677.6 the imaginary part is a zero, in place of one below 2^-16381.
     .regions = {{parts, parts},
                 {uniform(-20, 20), uniform(-20, 20)},
                 {signed_binades(0x1p-120, 5677), signed_binades(0x1p-120, 1e4)},
                 {parts, uniform(0, 0)},
                 {uniform(0, 0), parts},
                 {uniform(-5677, 5677), parts},
                 {signed_binades(0x1p-120, 1), beside(1.5707963267948966)},
                 // The real part within an ulp of +-1, from below and, where cos 2y < 0, above.
                 {signed_binades(20, 60), parts},
                 {signed_binades(20, 2900), parts},
                 {signed_binades(20, 60), beside(1.5707963267948966)},
                 beside_zero},
     // Beside a pole of tan y, b = 1 + t^2 carries twice the error of t into the real part.
     .bound = 7.5,
     .directed_bound = 13.1,
     .timed = {parts, parts},
     .zero_part_by_convention = tanh_imaginary_vanishes,
     .unit_parts = true},
    {.name = "__ccosq",
     .signature = signature<ComplexQuad>(),
     .reference = mpc_cos,
     // Where cosh y overflows, it comes as the square of e^(|y|/2), and each product rounds.
     .regions = complex_regions(
         {{parts, uniform(-11400, 11400)},
          turned_beside_zero,
          Region({signed_binades(0x1p-16000Q, 2), uniform(11350, 12100)}).allowing(3.1)}),
     .bound = 2.3,
     .directed_bound = 6.5,
     .timed = {parts, parts}},
    {.name = "__csinq",
     .signature = signature<ComplexQuad>(),
     .reference = mpc_sin,
     // Where cosh y overflows, it comes as the square of e^(|y|/2), and each product rounds.
     .regions = complex_regions(
         {{parts, uniform(-11400, 11400)},
          turned_beside_zero,
          Region({signed_binades(0x1p-16000Q, 2), uniform(-12100, -11350)}).allowing(3.3)}),
     .bound = 2.6,
     .directed_bound = 6.5,
     .timed = {parts, parts}},
    {.name = "__ctanq",
     .signature = signature<ComplexQuad>(),
     .reference = mpc_tan,
     // Beyond |y| = 5678, where cosh 2y overflows, the real part is a zero in place of a subnormal
     // (just below 2^-16382 at 5678, below half the least one beyond 5717.1): no region draws |y|
     // there, and the measure asks for that zero wherever it is given.
     .regions = {{parts, parts},
                 {uniform(-20, 20), uniform(-20, 20)},
                 {signed_binades(0x1p-120, 1e4), signed_binades(0x1p-120, 5678)},
                 {parts, uniform(0, 0)},
                 {uniform(0, 0), parts},
                 {parts, uniform(-5678, 5678)},
                 {parts, uniform(5600, 5678)},
                 {beside(1.5707963267948966), signed_binades(0x1p-120, 2)},
                 {signed_binades(1, 0x1p16383Q), parts},
                 // The imaginary part within an ulp of +-1, from either side, in both forms.
                 {parts, signed_binades(20, 60)},
                 {parts, signed_binades(20, 5678)},
                 {beside(1.5707963267948966), signed_binades(20, 60)},
                 {signed_binades(0x1p16382Q, 0x1p16383Q), signed_binades(20, 60)},
                 turned_beside_zero},
     // Where |y| < 1 it is i conj(tanh(i conj z)), with tanh's error beside the pole.
     .bound = 7.5,
     .directed_bound = 10.4,
     .timed = {parts, parts},
     .zero_part_by_convention = tan_real_vanishes,
     .unit_parts = true},
    {.name = "__cacoshq",
     .signature = signature<ComplexQuad>(),
     .reference = acosh_reference,
     .regions = inverse_regions,
     .bound = 5.2,
     .directed_bound = 8,
     .timed = {parts, parts}},
    {.name = "__casinhq",
     .signature = signature<ComplexQuad>(),
     .reference = asinh_reference,
     .regions = inverse_regions,
     .bound = 6.6,
     .directed_bound = 8.4,
     .timed = {parts, parts}},
    {.name = "__catanhq",
     .signature = signature<ComplexQuad>(),
     .reference = atanh_reference,
     .regions = atanh_regions,
     .bound = 3.4,
     .directed_bound = 6.3,
     .timed = {parts, parts}},
    {.name = "__cacosq",
     .signature = signature<ComplexQuad>(),
     .reference = acos_reference,
     .regions = inverse_regions,
     .bound = 5.2,
     .directed_bound = 8,
     .timed = {parts, parts}},
    {.name = "__casinq",
     .signature = signature<ComplexQuad>(),
     .reference = asin_reference,
     .regions = inverse_regions,
     .bound = 6.6,
     .directed_bound = 8.4,
     .timed = {parts, parts}},
    {.name = "__catanq",
     .signature = signature<ComplexQuad>(),
     .reference = atan_reference,
     .regions = atan_regions,
     .bound = 3.4,
     .directed_bound = 6.3,
     .timed = {parts, parts}},
    {.name = "__cpowq",
     .signature = signature<vorn_complex_quad(vorn_complex_quad, vorn_complex_quad)>(),
     .reference = mpc_pow,
     // The rounding of w log z costs more the larger that product is. In a directed rounding each
     // of its roundings may be a whole ulp: up to 498.6 ulps found there.
     .regions = {{parts, parts, parts, parts},
                 Region(
                     {uniform(0.01, 100), uniform(0.01, 100), uniform(-20, 20), uniform(-20, 20)})
                     .allowing(470, "", 520),
                 // Beside the negative real axis, where arg z = +-pi makes c arg z and d arg z
                 // their largest for such parts, and each product and sum of w log z rounds once:
                 // 24.7 ulps to nearest and 50.5 directed in 10^6 draws. The two regions after it
                 // lie beside that axis half the time.
                 Region({uniform(-3, -0.25), uniform(-0.25, 0.25), parts, parts})
                     .allowing(beside_negative_axis, "", beside_negative_axis_directed)
                     .sampled(5000),
                 // Both sides of |s| = 2^-57 in a base +-1 + is, below which its norm keeps
                 // nothing of s^2 and ln|z| is formed from s.
                 Region({signed_binades(1, 1), signed_binades(0x1p-64Q, 0x1p-50Q), parts, parts})
                     .allowing(beside_negative_axis, "", beside_negative_axis_directed),
                 Region(base_beside_axis)
                     .allowing(beside_negative_axis, "", beside_negative_axis_directed)},
     .bound = 20,
     .directed_bound = 43,
     .scale = against_modulus,
     .timed = {uniform(0.01, 100), uniform(0.01, 100), parts, parts},
     .exceptions = open_special_values},
};

}  // namespace
}  // namespace vorn::test
