// The long double complex functions.
#include "complex/references.h"

namespace vorn::test::complex {
namespace {

using LongDouble = vorn_complex_long_double;

const Range parts = uniform(-3, 3);
const Range moderate = uniform(-10, 10);
const Range tiny = signed_binades(0, 0x1p-190);
const Range small = signed_binades(0x1p-80, 1);
const Range anywhere = signed_binades(0, fp::max_finite<long double>);
// Both sides of 2^-200, below which a part stands for its own sine or hyperbolic sine: the cubic
// term that this leaves out lies 2^-400 below it.
const Range beside_tiny_limit = signed_binades(0x1p-210L, 0x1p-190L);

// Beside the zeros of the cosine and the sine of y ln b, and with x and y exchanged.
template <int base>
Region beside_zero() {
  return complex::beside_zero_of_circular<long double, base, complex::Turn::none>;
}
const Region turned_beside_zero =
    complex::beside_zero_of_circular<long double, 1, complex::Turn::quarter>;

const std::vector<Region> exponential_regions = {
    {parts, parts},
    {moderate, moderate},
    {uniform(-11400, 11400), parts},
    {small, small},
    {moderate, tiny},
    {tiny, moderate},
    {parts, signed_binades(1, 0x1p40)},
    {uniform(-11420, -11340), parts},
    // Where the real part lies beside 1: x ln b and (y ln b)^2 / 2 below an ulp of it.
    {signed_binades(0x1p-192L, 0x1p-64L), signed_binades(0x1p-128L, 0x1p-32L)},
    {moderate, beside_tiny_limit},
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
    // One part +-1, where the real part is about half the square of the other. MPC's precision
    // grows with the depth of that square, so it stops at 2^-1000.
    {signed_binades(1, 1), signed_binades(0x1p-1000, 0x1p-8)},
    {signed_binades(0x1p-1000, 0x1p-8), signed_binades(1, 1)},
    beside_unit_circle,
};

// For functions of the real part's hyperbolic functions and the imaginary part's circular ones.
const std::vector<Region> hyperbolic_regions = {
    {parts, parts},
    {moderate, moderate},
    {uniform(-11400, 11400), parts},
    {small, small},
    {moderate, tiny},
    {tiny, moderate},
    {parts, signed_binades(1, 0x1p40)},
    {beside(11355), parts},
    {beside_tiny_limit, beside_tiny_limit},
    beside_zero<1>(),
};

// The same for the circular functions, where the parts change roles.
const std::vector<Region> circular_regions = {
    {parts, parts},
    {moderate, moderate},
    {parts, uniform(-11400, 11400)},
    {small, small},
    {tiny, moderate},
    {moderate, tiny},
    {signed_binades(1, 0x1p40), parts},
    {beside_tiny_limit, beside_tiny_limit},
    turned_beside_zero,
};

const std::vector<Region> tangent_regions = {
    {parts, parts},
    {moderate, moderate},
    {signed_binades(0x1p-80, 0x1p14), parts},
    {small, small},
    {moderate, tiny},
    {tiny, moderate},
    {parts, signed_binades(1, 0x1p40)},
    {uniform(-30, 30), beside(1.5707963267948966)},
    // From where the real part lies beside +-1 to past where it stops changing.
    {signed_binades(20, 0x1p14), parts},
    {beside_tiny_limit, beside_tiny_limit},
    beside_zero<1>(),
};

const std::vector<Region> circular_tangent_regions = {
    {parts, parts},
    {moderate, moderate},
    {parts, uniform(-11400, 11400)},
    {small, small},
    {tiny, moderate},
    {moderate, tiny},
    {signed_binades(1, 0x1p40), parts},
    {parts, signed_binades(20, 0x1p14)},
    {beside_tiny_limit, beside_tiny_limit},
    turned_beside_zero,
};

const std::vector<Region> root_regions = {
    {parts, parts},
    {anywhere, anywhere},
    {anywhere, tiny},
    {tiny, anywhere},
    {signed_binades(0, 0x1p-16300L), signed_binades(0, 0x1p-16300L)},
    {signed_binades(0x1p16300L, fp::max_finite<long double>), parts},
    // Both sides of the gap of 81 binades past which |x| is left out of |x| + |z|: it moves the
    // root by a relative 2^-81 at most, below 2^-17 ulp.
    apart(anywhere, 78, 84),
};

// The exponentials and logarithms in other bases, whose references are no MPC functions.
template <int base>
Function power_row(const std::string& name, Reals (*reference)(const Reals&)) {
  Function row = unary_row<LongDouble>(
      name, "ex", mpc_exp, joined(exponential_regions, {beside_zero<base>()}), 0.6, 4.2);
  row.reference = reference;
  return row;
}

Function log_row(const std::string& name, Reals (*reference)(const Reals&)) {
  Function row = unary_row<LongDouble>(name, "", mpc_log, logarithm_regions, 0.6, 1.2);
  row.reference = reference;
  return row;
}

// Where |1 - x^2 - y^2| lies beside 0.03, inside the unit circle and outside, and so beside the
// switch of atanh's imaginary part between one arc tangent of 2y / (1 - x^2 - y^2) and the sum of
// atan2(y, 1 + x) and atan2(y, 1 - x). The circle is the same for the quarter turn of atan.
Reals beside_near_circle_switch(Random& random) {
  const Real offset = scaled(2 * random.fraction() - 1, -random.between(1, 64));
  const Real distance = Real(0.03L) * (1 + offset);
  const Real r = compute(mpfr_sqrt, random.coin() ? 1 - distance : 1 + distance);
  const Real angle = scaled(pi(), 1) * random.fraction();
  return {r * compute(mpfr_cos, angle), r * compute(mpfr_sin, angle)};
}

// Everywhere, beside the branch points 1 and -1 and the cuts beyond them, and at both ends of the
// range. MPC takes seconds where the parts lie thousands of binades apart, so they stay closer.
const Range wide = signed_binades(0x1p-500L, 0x1p500L);
const Range thin = signed_binades(0x1p-500L, 0x1p-20);
const std::vector<Region> inverse_regions = {
    {parts, parts},
    {wide, wide},
    {signed_binades(0x1p-70, 0x1p70), signed_binades(0x1p-70, 0x1p70)},
    {signed_binades(0x1p16000L, fp::max_finite<long double>),
     signed_binades(0x1p16000L, fp::max_finite<long double>)},
    {signed_binades(0, 0x1p-16000L), signed_binades(0, 0x1p-16000L)},
    {beside(1), thin},
    {beside(-1), thin},
    {signed_binades(0x1p-60, 1), thin},
    {signed_binades(1, 0x1p70), thin},
    {beside(0.6), beside(0.8)},
};

// The same with the parts exchanged, for the functions that turn the plane a quarter.
const std::vector<Region> turned_regions = [] {
  std::vector<Region> regions = inverse_regions;
  for (Region& region : regions) std::swap(region.ranges[0], region.ranges[1]);
  return regions;
}();

// MPC's atanh takes seconds at arguments below 2^-10000. There, as wherever |z| < 2^-300,
// atanh z = z + z^3/3 and atan z = z - z^3/3 to far beyond the references' precision.
template <int (*function)(mpc_ptr, mpc_srcptr, mpc_rnd_t), int sign>
Reals odd_series_below_tiny(const Reals& z) {
  const Real& x = z[0];
  const Real& y = z[1];
  const Real limit = scaled(1, -300);
  const auto small = [&](const Real& t) { return t.is_finite() && t < limit && -t < limit; };
  // A zero part keeps its sign only through MPC.
  if (!small(x) || !small(y) || x.is_zero() || y.is_zero()) {
    ComplexNumber result;
    function(result.get(), ComplexNumber(x, y).get(), MPC_RNDNN);
    return result.parts();
  }
  const Real third = Real(sign) / Real(3);
  return {x + third * (x * x * x - Real(3) * x * y * y),
          y + third * (Real(3) * x * x * y - y * y * y)};
}

// MPC's inverse functions are slow: these rows draw fewer samples.
Function inverse_row(const std::string& name, const std::string& variants,
                     int (*mpc_function)(mpc_ptr, mpc_srcptr, mpc_rnd_t),
                     const std::vector<Region>& regions, double directed_bound = 1.3,
                     Reference reference = {}) {
  Function row = unary_row<LongDouble>(name, variants, mpc_function, regions, 0.6, directed_bound);
  if (reference) row.reference = reference;
  row.samples = 400;
  return row;
}

const Rows rows = {
    unary_row<LongDouble>("cexpl", "ex", mpc_exp, joined(exponential_regions, {beside_zero<1>()}),
                          0.6, 4.2),
    power_row<2>("cexp2l", power_of<2>),
    power_row<10>("cexp10l", power_of<10>),
    unary_row<LongDouble>("clogl", "ex", mpc_log, logarithm_regions, 0.6, 1.2),
    log_row("clog2l", log2_of),
    log_row("clog10l", log10_of),
    unary_row<LongDouble>("csqrtl", "", mpc_sqrt, root_regions, 0.6, 1.2),
    unary_row<LongDouble>("ccoshl", "ex", mpc_cosh, hyperbolic_regions, 0.6, 4.2),
    unary_row<LongDouble>("csinhl", "ex", mpc_sinh, hyperbolic_regions, 0.6, 4.2),
    with_unit_parts(with_bounded_parts(
        unary_row<LongDouble>("ctanhl", "ex", mpc_tanh, tangent_regions, 0.6, 5.5))),
    unary_row<LongDouble>("ccosl", "", mpc_cos, circular_regions, 0.6, 4.2),
    unary_row<LongDouble>("csinl", "", mpc_sin, circular_regions, 0.6, 4.2),
    with_unit_parts(with_bounded_parts(
        unary_row<LongDouble>("ctanl", "", mpc_tan, circular_tangent_regions, 0.6, 5.5))),
    inverse_row("cacosl", "ex", mpc_acos, inverse_regions),
    inverse_row("cacoshl", "", mpc_acosh, inverse_regions),
    inverse_row("casinhl", "ex", mpc_asinh, turned_regions),
    inverse_row("catanhl", "ex", mpc_atanh,
                joined(inverse_regions, {Region(beside_near_circle_switch)}), 2.2,
                odd_series_below_tiny<mpc_atanh, 1>),
    inverse_row("casinl", "", mpc_asin, inverse_regions),
    inverse_row("catanl", "", mpc_atan, joined(turned_regions, {Region(beside_near_circle_switch)}),
                2.2, odd_series_below_tiny<mpc_atan, -1>),
};

}  // namespace
}  // namespace vorn::test::complex
