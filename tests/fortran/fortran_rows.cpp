#include <vorn/fortran.h>

#include <cstdlib>
#include <limits>
#include <type_traits>

#include "complex/references.h"

namespace vorn::test {
namespace {

// x^n, with n as the second argument.
Reals real_power(const Reals& x) { return {compute(mpfr_pow, x[0], x[1])}; }

const Range bases = uniform(0.5, 2);
const Range exponents = integers(-40, 40);

// A base of either sign and an exponent of 2 to 40 in magnitude whose power lies within
// `spread` binades of 2^at, on both sides.
template <int at, int spread>
Reals power_beside(Random& random) {
  const int64_t n = random.between(2, 40) * (random.coin() ? 1 : -1);
  const Real target = at + spread * (2 * random.fraction() - 1);
  const Real x = compute(mpfr_exp2, target / n);
  return {random.coin() ? x : -x, n};
}

// The everyday bases, and powers at the ends of T's range: beside the largest finite value, where
// a power is formed with its flags watched; beside the smallest normal number, where it is rounded
// once from a precise power; and among the subnormals below it, where the products' rounding
// stands. A form that takes its reciprocal last may take it first there, with the error that
// `allowance` and `directed_allowance` give.
template <class T>
std::vector<Region> real_powers(double allowance = 0, double directed_allowance = 0) {
  using Format = fp::Format<T>;
  constexpr int mid_subnormal = (Format::min_exponent + Format::min_subnormal_exponent) / 2;
  const std::vector<Region> ends = {power_beside<Format::max_exponent + 1, 2>,
                                    power_beside<Format::min_exponent, 2>,
                                    power_beside<mid_subnormal, Format::fraction_bits / 2>};
  std::vector<Region> regions = {{bases, exponents}};
  for (const Region& end : ends)
    regions.push_back(allowance == 0 ? end : end.allowing(allowance, "", directed_allowance));
  return regions;
}

// b^n in the integers of the result's width, whose products wrap. A negative n leaves what the
// truncated quotient 1 / b^|n| is: 1 or -1 for a unit, 0 for other bases, and the most negative
// value for 0, where the quotient has none.
template <class Result>
Reals integer_power(const Reals& x) {
  using Unsigned = std::make_unsigned_t<Result>;
  const auto base = static_cast<Result>(x[0].to_integer());
  const long n = x[1].to_integer();
  if (n == 0) return {Real(1)};
  if (n < 0) {
    if (base == 0) return {Real(std::numeric_limits<Result>::min())};
    if (base == 1 || base == -1) return {Real(base == -1 && n % 2 != 0 ? -1 : 1)};
    return {Real(0)};
  }
  Unsigned power = 1;
  Unsigned square = static_cast<Unsigned>(base);
  for (auto m = static_cast<unsigned long>(n); m != 0; m >>= 1, square *= square)
    if (m % 2 != 0) power *= square;
  return {Real(static_cast<Result>(power))};
}

// 2^n as the shift 1 << n: 0 for every n that is negative or 32 or more.
Reals power_of_two(const Reals& x) {
  const long n = x[1].to_integer();
  return {Real(n < 0 || n >= 32 ? 0 : static_cast<int32_t>(uint32_t{1} << n))};
}

// Small bases with exponents that wrap their powers, and any integers of their types.
template <class Base, class Exponent>
std::vector<Region> integer_arguments() {
  const auto all = []<class T>(T) {
    return integers(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
  };
  return {{integers(-12, 12), integers(-3, 70)}, {all(Base{}), all(Exponent{})}};
}

// z^n, with the parts of z and then n as the arguments. MPC's own power seeks the last bit of
// e^(n log z), which can take it minutes where a part is tiny or the power lies on an axis. Binary
// powering in 384 bits, and for a large n the power of the modulus and the angle n arg z, err by
// some |n| 2^-384 of the modulus: exact enough for every format.
Reals complex_power(const Reals& x) {
  const long n = x[2].to_integer();
  if (std::labs(n) > 64 && !x[1].is_zero()) {
    const Real modulus = compute(mpfr_pow_si, compute(mpfr_hypot, x[0], x[1]), n);
    const Real angle = Real(n) * compute(mpfr_atan2, x[1], x[0]);
    return {modulus * compute(mpfr_cos, angle), modulus * compute(mpfr_sin, angle)};
  }
  if (std::labs(n) > 64) return {compute(mpfr_pow_si, x[0], n), Real(0)};
  ComplexNumber square(x[0], x[1]);
  ComplexNumber power(1, 0);
  for (unsigned long m = std::labs(n); m != 0; m >>= 1) {
    if (m % 2 != 0) mpc_mul(power.get(), power.get(), square.get(), MPC_RNDNN);
    if (m > 1) mpc_sqr(square.get(), square.get(), MPC_RNDNN);
  }
  if (n < 0) mpc_ui_div(power.get(), 1, power.get(), MPC_RNDNN);
  return power.parts();
}

// z^p for a real p, and x^w for a real x, with their principal values.
Reals complex_to_real_power(const Reals& x) {
  ComplexNumber power;
  mpc_pow_fr(power.get(), ComplexNumber(x[0], x[1]).get(), x[2].get(), MPC_RNDNN);
  return power.parts();
}

Reals real_to_complex_power(const Reals& x) {
  ComplexNumber power;
  mpc_pow(power.get(), ComplexNumber(x[0], 0).get(), ComplexNumber(x[1], x[2]).get(), MPC_RNDNN);
  return power.parts();
}

// Fortran's logarithm and square root take the upper side of the negative real axis for either
// zero.
template <int (*function)(mpc_ptr, mpc_srcptr, mpc_rnd_t)>
Reals on_upper_side(const Reals& z) {
  ComplexNumber result;
  function(result.get(), ComplexNumber(z[0], z[1].is_zero() ? Real(0) : z[1]).get(), MPC_RNDNN);
  return result.parts();
}

// The plane of the C functions that they call, and both sides of the negative real axis.
std::vector<Region> upper_side_plane(const Real& largest) {
  std::vector<Region> regions = complex::plane(largest);
  regions.push_back({uniform(-3, 0), signed_binades(0, 0x1p-100)});
  return regions;
}

// A base of modulus 0.5 to 2 at any angle, and an exponent from -40 to 40.
Reals around_the_circle(Random& random) {
  const Real radius = compute(mpfr_exp2, Real(2 * random.fraction() - 1));
  const Real angle = pi() * (2 * random.fraction() - 1);
  return {radius * compute(mpfr_cos, angle), radius * compute(mpfr_sin, angle),
          random.between(-40, 40)};
}

// Those bases, real bases of either sign, and the closed forms of the exponents 0 to 5 and their
// negatives.
const Range zero = integers(0, 0);
const std::vector<Region> complex_bases = {around_the_circle,
                                           {bases, zero, exponents},
                                           {uniform(-2, -0.5), zero, exponents},
                                           {uniform(-3, 3), uniform(-3, 3), integers(-5, 5)}};

// z^p takes the bases of the complex power's row and any in [-3, 3]^2; x^w real bases of either
// sign.
const std::vector<Region> real_exponents = {{uniform(0.1, 3), uniform(-3, 3), uniform(-3, 3)},
                                            {uniform(-3, 3), uniform(-3, 3), uniform(-3, 3)}};
const std::vector<Region> real_bases = {{uniform(0.1, 3), uniform(-3, 3), uniform(-3, 3)},
                                        {uniform(-3, -0.1), uniform(-3, 3), uniform(-3, 3)}};

// The float forms round a double power again, which beside 1 can land an ulp beyond: so they are
// drawn there too, with one part 1 or beside it and the other small.
const Range small_part = signed_binades(0x1p-149, 0x1p-20);
const std::vector<Region> float_complex_powers = {
    {uniform(0.1, 3), uniform(-3, 3), uniform(-3, 3), uniform(-3, 3)},
    {integers(1, 1), small_part, uniform(-3, 3), uniform(-3, 3)},
    {beside(1), small_part, uniform(-3, 3), uniform(-3, 3)}};
const std::vector<Region> float_real_exponents = {real_exponents[0],
                                                  real_exponents[1],
                                                  {integers(1, 1), small_part, uniform(-3, 3)},
                                                  {beside(1), small_part, uniform(-3, 3)}};
const std::vector<Region> float_real_bases = {
    real_bases[0], real_bases[1], {beside(1), uniform(-3, 3), uniform(-3, 3)}};

// C's Annex G gives cpow no special values of its own: it is cexp(w clog z), with what
// exceptions that raises.
const std::vector<Exception> open_special_values = {
    {Property::annex_g, "", "Annex G leaves the special values of a power open"}};

// The integer powers report nothing: an overflow shows in the flags and in the result, as Fortran,
// which has no errno, sees it. As C's pow(x, 0), x**0 is 1 for every real x, a NaN too: the powers
// of a real base give 1 for n = 0 before they look at x.
const Exception no_errno = {Property::overflow_errno, "",
                            "the integer powers give the plain arithmetic result and leave errno"};
const Exception zeroth_power = {Property::nans, "", "x**0 is 1 for every x, as C's pow has it"};
const std::vector<Exception> plain_arithmetic = {zeroth_power, no_errno};

// Where binary powering rounds every product to the result's own format, its error of some |n| ulps
// can put a power just beyond the range on the near side of it, or one just inside beyond.
const std::vector<Exception> rounded_products = {
    {Property::thresholds, "", "every product is rounded to the result's format, |n| ulps in all"},
    zeroth_power,
    no_errno};

// The complex integer powers give the plain arithmetic of their products at infinite and NaN
// parts, which C's Annex G, having no such function, leaves open. In a directed mode a square that
// overflows on the way, or the ulps of the products, can leave a part beyond the range on the other
// side of the largest finite value.
const std::vector<Exception> complex_arithmetic = {
    {Property::annex_g, "", "a product of infinite or NaN parts is the plain arithmetic's"},
    {Property::thresholds, "", "the products round and overflow in the base's format on their own",
     true},
    no_errno};

// The error of e^(b log a) grows with b log a: it can leave a part beyond the range below the
// largest finite value.
const std::vector<Exception> exponential_of_products = {
    open_special_values[0],
    {Property::thresholds, "", "e^(b log a) errs by the ulps of b log a, which grow with it"}};

// A complex base's integer power, measured against the modulus.
template <class Signature>
Function complex_power_row(const std::string& name, const std::string& variants, double bound,
                           double directed_bound) {
  return {.name = name,
          .signature = signature<Signature>(),
          .variants = variants,
          .reference = complex_power,
          .regions = complex_bases,
          .bound = bound,
          .directed_bound = directed_bound,
          .scale = against_modulus,
          .exceptions = complex_arithmetic};
}

// Binary powering with p-digit products: every rounding has a relative error below 2^-p to nearest
// and 2^(1-p) in the directed modes. The errors of a product add and a square doubles its
// operand's, so the |n| - 1 squares and products of x^|n| err by at most |n| - 1 roundings, and a
// reciprocal taken first by |n| more: the power is within 2|n| - 1 ulps of its working format to
// nearest and twice that directed, 79 and 158 over the |n| <= 40 drawn. A reciprocal taken last
// adds a single rounding: |n| ulps. In x87 arithmetic 79 ulps are 0.04 of an ulp of double, beside
// the last rounding. A complex power, measured against the modulus, has been seen to err by up to
// some 2|n| ulps to nearest and 3.5|n| directed.
const Rows rows = {
    {.name = "__powi4i4",
     .signature = signature<int32_t(int32_t, int32_t)>(),
     .reference = integer_power<int32_t>,
     .regions = integer_arguments<int32_t, int32_t>()},
    {.name = "__powi8i8",
     .signature = signature<int64_t(int64_t, int64_t)>(),
     .reference = integer_power<int64_t>,
     .regions = integer_arguments<int64_t, int64_t>()},
    {.name = "__libm_f_powii",
     .signature = signature<int32_t(int32_t, int32_t)>(),
     .variants = "f_powii __libm_pow_ii_val pow_ii_val",
     .reference = integer_power<int32_t>,
     .regions = integer_arguments<int32_t, int32_t>()},
    {.name = "__libm_f_powi8i4",
     .signature = signature<int64_t(int64_t, int32_t)>(),
     .variants = "f_powi8i4 __libm_f_powji f_powji",
     .reference = integer_power<int64_t>,
     .regions = integer_arguments<int64_t, int32_t>()},
    {.name = "__libm_f_powi8i8",
     .signature = signature<int64_t(int64_t, int64_t)>(),
     .variants = "f_powi8i8",
     .reference = integer_power<int64_t>,
     .regions = integer_arguments<int64_t, int64_t>()},
    {.name = "__libm_f_pow2i",
     .signature = signature<int32_t(int32_t, int32_t)>(),
     .variants = "f_pow2i",
     .reference = power_of_two,
     .regions = integer_arguments<int32_t, int32_t>()},
    {.name = "__libm_pow_bb",
     .signature = signature<int32_t(const int8_t*, const int8_t*)>(),
     .variants = "pow_bb",
     .reference = integer_power<int32_t>,
     .regions = integer_arguments<int8_t, int8_t>()},
    {.name = "__libm_pow_hh",
     .signature = signature<int32_t(const int16_t*, const int16_t*)>(),
     .variants = "pow_hh",
     .reference = integer_power<int32_t>,
     .regions = integer_arguments<int16_t, int16_t>()},
    {.name = "__powr4i4",
     .signature = signature<float(float, int32_t)>(),
     .variants = "__libm_pow_ri_val pow_ri_val",
     .reference = real_power,
     .regions = real_powers<float>(),
     .bound = 0.51,
     .directed_bound = 1.01,
     .exceptions = plain_arithmetic},
    // 0.5 + 79 * 2^-11 to nearest, 1 + 158 * 2^-11 directed.
    {.name = "__powr8i4",
     .signature = signature<double(double, int32_t)>(),
     .reference = real_power,
     .regions = real_powers<double>(),
     .bound = 0.54,
     .directed_bound = 1.08,
     .exceptions = plain_arithmetic},
    {.name = "__powr8i8",
     .signature = signature<double(double, int64_t)>(),
     .reference = real_power,
     .regions = real_powers<double>(),
     .bound = 0.54,
     .directed_bound = 1.08,
     .exceptions = plain_arithmetic},
    {.name = "__powr4i8",
     .signature = signature<float(float, int64_t)>(),
     .reference = real_power,
     .regions = real_powers<float>(),
     .bound = 0.51,
     .directed_bound = 1.01,
     .exceptions = plain_arithmetic},
    {.name = "__powr10i8",
     .signature = signature<long double(long double, int64_t)>(),
     .reference = real_power,
     .regions = real_powers<long double>(),
     .bound = 80,
     .directed_bound = 160,
     .exceptions = rounded_products},
    {.name = "__powr10i4",
     .signature = signature<long double(long double, int32_t)>(),
     .reference = real_power,
     .regions = real_powers<long double>(),
     .bound = 80,
     .directed_bound = 160,
     .exceptions = rounded_products},
    {.name = "__powr16i8",
     .signature = signature<Quad(Quad, int64_t)>(),
     .reference = real_power,
     .regions = real_powers<Quad>(),
     .bound = 80,
     .directed_bound = 160,
     .exceptions = rounded_products},
    {.name = "__powr16i4",
     .signature = signature<Quad(Quad, int32_t)>(),
     .reference = real_power,
     .regions = real_powers<Quad>(),
     .bound = 80,
     .directed_bound = 160,
     .exceptions = rounded_products},
    {.name = "__libm_pow_di_val",
     .signature = signature<double(double, int32_t)>(),
     .variants = "pow_di_val __libm_f_powdi f_powdi",
     .reference = real_power,
     .regions = real_powers<double>(),
     .bound = 80,
     .directed_bound = 160,
     .exceptions = rounded_products},
    {.name = "__libm_f_powri",
     .signature = signature<float(float, int32_t)>(),
     .variants = "f_powri",
     .reference = real_power,
     .regions = real_powers<float>(),
     .bound = 0.51,
     .directed_bound = 1.01,
     .exceptions = plain_arithmetic},
    {.name = "__libm_f_powr8i8",
     .signature = signature<double(double, int64_t)>(),
     .variants = "f_powr8i8",
     .reference = real_power,
     .regions = real_powers<double>(),
     .bound = 80,
     .directed_bound = 160,
     .exceptions = rounded_products},
    {.name = "__libm_f_powr4i8",
     .signature = signature<float(float, int64_t)>(),
     .variants = "f_powr4i8",
     .reference = real_power,
     .regions = real_powers<float>(),
     .bound = 0.51,
     .directed_bound = 1.01,
     .exceptions = plain_arithmetic},
    {.name = "__libm_f_powr16i8",
     .signature = signature<void(Quad*, const Quad*, int64_t)>(),
     .variants = "f_powr16i8",
     .reference = real_power,
     // Where the power may leave the range, from 2^13700 on by the bound from below, a negative n
     // takes the reciprocal first, whose error the products double: 2|n| - 1 ulps.
     .regions = real_powers<Quad>(80, 160),
     .bound = 40,
     .directed_bound = 80,
     .exceptions = rounded_products},
    // pow and powf under other names, with their bounds at every feature level.
    {.name = "__libm_f_powdd",
     .signature = signature<double(double, double)>(),
     .variants = "f_powdd",
     .reference = real_power,
     .regions = {{bases, uniform(-40, 40)}},
     .bound = 0.52,
     .directed_bound = 2.5},
    {.name = "__libm_pow_dd",
     .signature = signature<double(const double*, const double*)>(),
     .variants = "pow_dd",
     .reference = real_power,
     .regions = {{bases, uniform(-40, 40)}},
     .bound = 0.52,
     .directed_bound = 2.5},
    {.name = "__libm_f_powrr",
     .signature = signature<float(float, float)>(),
     .variants = "f_powrr",
     .reference = real_power,
     .regions = {{bases, uniform(-40, 40)}},
     .bound = 0.52,
     .directed_bound = 1.15},
    complex_power_row<vorn_complex_double(vorn_complex_double, int32_t)>("__powc16i4", "", 6, 12.4),
    complex_power_row<vorn_complex_double(vorn_complex_double, int64_t)>("__powc16i8", "", 6, 12.4),
    complex_power_row<vorn_complex_quad(vorn_complex_quad, int32_t)>("__powc32i4", "", 104, 165),
    complex_power_row<vorn_complex_quad(vorn_complex_quad, int64_t)>("__powc32i8", "", 104, 165),
    complex_power_row<vorn_complex_float(vorn_complex_float, int32_t)>("__powc8i4", "", 3.7, 6.6),
    complex_power_row<vorn_complex_float(vorn_complex_float, int64_t)>("__powc8i8", "", 3.7, 6.6),
    complex_power_row<vorn_complex_float(vorn_complex_float, int32_t)>("__libm_pow_ci_val",
                                                                       "pow_ci_val", 0.51, 1.01),
    complex_power_row<vorn_complex_float(const vorn_complex_float*, const int32_t*)>(
        "__libm_pow_ci", "pow_ci", 0.51, 1.01),
    complex_power_row<void(vorn_complex_float*, const vorn_complex_float*, int32_t)>(
        "__libm_f_powci", "f_powci", 0.51, 1.01),
    complex_power_row<void(vorn_complex_double*, const vorn_complex_double*, int32_t)>(
        "__libm_f_powzi", "f_powzi", 54, 120),
    complex_power_row<void(vorn_complex_double*, const vorn_complex_double*, int64_t)>(
        "__libm_f_powc16i8", "f_powc16i8", 66, 156),
    complex_power_row<void(vorn_complex_float*, const vorn_complex_float*, int64_t)>(
        "__libm_f_powc8i8", "f_powc8i8", 54, 130),
    complex_power_row<void(vorn_complex_quad*, const vorn_complex_quad*, int64_t)>(
        "__libm_f_powc32i8", "f_powc32i8", 56, 112),
    complex_power_row<vorn_complex_double(vorn_complex_double, int32_t)>("__libm_pow_zi_val",
                                                                         "pow_zi_val", 54, 120),
    // The rounding of b log a and of the angle, up to 11.5 in the region drawn, costs an ulp of
    // that size in each, some 2^3 ulps of the result: 16.1 to nearest and 28.3 directed are the
    // worst found.
    {.name = "__libm_pow_zz_val",
     .signature = signature<vorn_complex_double(vorn_complex_double, vorn_complex_double)>(),
     .variants = "pow_zz_val",
     .reference = mpc_pow,
     .regions = {{uniform(0.1, 3), uniform(-3, 3), uniform(-3, 3), uniform(-3, 3)}},
     .bound = 20,
     .directed_bound = 36,
     .scale = against_modulus,
     .exceptions = open_special_values},
    {.name = "__libm_f_powzz",
     .signature = signature<void(vorn_complex_double*, const vorn_complex_double*,
                                 const vorn_complex_double*)>(),
     .variants = "f_powzz",
     .reference = mpc_pow,
     .regions = {{uniform(0.1, 3), uniform(-3, 3), uniform(-3, 3), uniform(-3, 3)}},
     .bound = 20,
     .directed_bound = 36,
     .scale = against_modulus,
     .exceptions = open_special_values},
    {.name = "__libm_pow_cc_val",
     .signature = signature<vorn_complex_float(vorn_complex_float, vorn_complex_float)>(),
     .variants = "pow_cc_val",
     .reference = mpc_pow,
     .regions = float_complex_powers,
     .bound = 0.51,
     .directed_bound = 1.01,
     .scale = against_modulus,
     .exceptions = open_special_values},
    {.name = "__libm_f_powcc",
     .signature = signature<void(vorn_complex_float*, const vorn_complex_float*,
                                 const vorn_complex_float*)>(),
     .variants = "f_powcc",
     .reference = mpc_pow,
     .regions = float_complex_powers,
     .bound = 0.51,
     .directed_bound = 1.01,
     .scale = against_modulus,
     .exceptions = open_special_values},
    {.name = "__libm_pow_cr_val",
     .signature = signature<vorn_complex_float(vorn_complex_float, float)>(),
     .variants = "pow_cr_val",
     .reference = complex_to_real_power,
     .regions = float_real_exponents,
     .bound = 0.51,
     .directed_bound = 1.01,
     .scale = against_modulus,
     .exceptions = open_special_values},
    {.name = "__libm_pow_rc_val",
     .signature = signature<vorn_complex_float(float, vorn_complex_float)>(),
     .variants = "pow_rc_val",
     .reference = real_to_complex_power,
     .regions = float_real_bases,
     .bound = 0.51,
     .directed_bound = 1.01,
     .scale = against_modulus,
     .exceptions = open_special_values},
    {.name = "__libm_pow_dz_val",
     .signature = signature<vorn_complex_double(double, vorn_complex_double)>(),
     .variants = "pow_dz_val",
     .reference = real_to_complex_power,
     .regions = real_bases,
     .bound = 28,
     .directed_bound = 50,
     .scale = against_modulus,
     .exceptions = exponential_of_products},
    {.name = "__libm_pow_zd_val",
     .signature = signature<vorn_complex_double(vorn_complex_double, double)>(),
     .variants = "pow_zd_val",
     .reference = complex_to_real_power,
     .regions = real_exponents,
     .bound = 14,
     .directed_bound = 32,
     .scale = against_modulus,
     .exceptions = exponential_of_products},
    {.name = "__clog_f90",
     .signature = signature<vorn_complex_double(vorn_complex_double)>(),
     .reference = on_upper_side<mpc_log>,
     .regions = joined(upper_side_plane(1e308),
                       {quotient_across(0x1p-28, Region::Order::larger_first).sampled(5000)}),
     .bound = 0.542,  // as clog's, whose angle is atan2's
     .directed_bound = 1.042},
    {.name = "__csqrt_f90",
     .signature = signature<vorn_complex_double(vorn_complex_double)>(),
     .reference = on_upper_side<mpc_sqrt>,
     .regions = joined(upper_side_plane(1e308), complex::square_root_borders(1e308)),
     .bound = 0.516,  // as csqrt's, past the gap between the parts
     .directed_bound = 1.016},
    {.name = "__clogf_f90",
     .signature = signature<vorn_complex_float(vorn_complex_float)>(),
     .reference = on_upper_side<mpc_log>,
     .regions = upper_side_plane(3e38),
     .bound = 0.51,
     .directed_bound = 1.01},
    {.name = "__csqrtf_f90",
     .signature = signature<vorn_complex_float(vorn_complex_float)>(),
     .reference = on_upper_side<mpc_sqrt>,
     .regions = upper_side_plane(3e38),
     .bound = 0.53,
     .directed_bound = 1.03},
    {.name = "__clogq_f90",
     .signature = signature<vorn_complex_quad(vorn_complex_quad)>(),
     .reference = on_upper_side<mpc_log>,
     .regions = upper_side_plane(0x1p16383Q),
     .bound = 2.3,
     .directed_bound = 4.6},
    {.name = "__csqrtq_f90",
     .signature = signature<vorn_complex_quad(vorn_complex_quad)>(),
     .reference = on_upper_side<mpc_sqrt>,
     .regions = upper_side_plane(0x1p16383Q),
     .bound = 2.4,
     .directed_bound = 2.9},
};

}  // namespace
}  // namespace vorn::test
