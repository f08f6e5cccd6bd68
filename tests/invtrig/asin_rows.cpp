/*
 * Builds the table of accuracy tests for arcsine and arccosine in radians, degrees and half turns,
 * in the three floating formats. Region lists come first: `regions_with` covers the domain and
 * both sides of given thresholds, and `with_small_cuts` adds points beside small powers of two.
 * `row` joins a list to an MPFR reference and two error bounds, and wrappers add the result range,
 * exact cases and exceptions. These constants are initialised from top to bottom, so whatever
 * `rows` uses has to stand above it.
 */
#include "invtrig/borders.h"
#include "support/registry.h"

namespace vorn::test {
namespace {

// 360 units make a full turn, so the arcsine of 0.5 comes out as 30.
Real asin_in_degrees(const Real& x) { return compute(mpfr_asinu, x, 360UL); }
Real acos_in_degrees(const Real& x) { return compute(mpfr_acosu, x, 360UL); }

// 1 - |x| from every binade.
Reals near_either_end(Random& random) {
  // With k drawn from 2 to 64, 1 - |x| lies between 2^-k and 2^(1-k): k = 2 gives |x| from 0.5 to
  // 0.75. Uniform draws would hardly ever come within 2^-40 of 1.
  const Real x = 1 - scaled(1 + random.fraction(), -random.between(2, 64));
  return {random.coin() ? x : -x};
}

// The whole domain, and both sides of the points at which some variant changes its method.
std::vector<Region> regions_with(std::initializer_list<Real> thresholds) {
  std::vector<Region> regions = {uniform(-1, 1),       uniform(0.5, 1),
                                 signed_binades(0, 1), signed_binades(0x1p-80, 1),
                                 near_either_end,      beside(1)};
  // Each threshold is given once, as a positive number, and adds two regions: six thresholds make
  // 6 + 12 = 18 in all.
  for (const Real& threshold : thresholds) {
    regions.emplace_back(beside(threshold));
    regions.emplace_back(beside(-threshold));
  }
  return regions;
}

// `bound` is the error allowed, in ulps, when rounding to nearest, and `directed_bound` the one
// for directed roundings. A bound of 0.54 leaves 0.04 ulp beyond the half that rounding itself can
// cost.
Function row(const char* name, Signature signature, const char* variants, Reference reference,
             std::vector<Region> regions, double bound, double directed_bound) {
  return {.name = name,
          .signature = signature,
          .variants = variants,
          .reference = reference,
          .regions = regions,
          .bound = bound,
          .directed_bound = directed_bound,
          .timed = {uniform(-1, 1)},
          .samples = 500};
}

const Signature of_float = signature<float(float)>();
const Signature of_double = signature<double(double)>();
const Signature of_extended = signature<long double(long double)>();

// And the small powers of two below which a series is cut short or the argument is the result.
template <class T, int... exponents>
std::vector<Region> with_small_cuts(const std::vector<Region>& regions) {
  // The exponents share one region, which picks one of them for each draw, so two exponents get
  // about 1000 samples each.
  return joined(regions, {Region(beside_powers_of_two<T, exponents...>).sampled(2000)});
}

// Beside 2^-26 the term x^3/6 of the arcsine is about 2^-54.6 of x, less than half an ulp of a
// double.
const auto radians = with_small_cuts<double, -60, -26>(
    regions_with({0x1.8p-9, 0x1p-4, 0x1.6cp-1, 0x1.bbp-1, 0x1.fcp-1, 0x1.fep-1}));
const auto radiansf =
    with_small_cuts<float, -27, -14>(regions_with({0x1p-12, 0x1p-6, 0.5, 0x1.6cp-1, 0.8, 0.9375}));
const auto radiansl =
    with_small_cuts<long double, -75>(regions_with({0x1p-18, 0x1p-12, 0x1p-7, 0.25, 0.5, 0.875}));
// 0x1.1df4p-1028 times 180/pi is close to 2^-1022, the smallest normal double, so around it the
// arcsine in degrees turns subnormal.
const auto degrees = with_small_cuts<double, -60, -28>(regions_with(
    {0x1.1df4p-1028, 0x1p-7, 0x1p-5, 0x1p-4, 0.5, 0x1.bbp-1, 0x1.fp-1, 0x1.fcp-1, 0x1.ffp-1}));
const auto degreesf = with_small_cuts<float, -63>(regions_with({0.5, 0x1.34p-1}));
// The L suffix matters: as double literals, 0x1p-16393 and 0x1p-16388 would become 0.
const auto degreesl = with_small_cuts<long double, -128, -64>(
    regions_with({0x1p-16393L, 0x1p-16388L, 0.5, 0x1.34p-1}));
// 0x1.92p-1021 divided by pi is again close to 2^-1022, where the result turns subnormal.
const auto half_turns =
    with_small_cuts<double, -55>(regions_with({0x1.92p-1021, 0x1p-7, 0x1.6a09ep-1, 0x1.6cp-1}));
const auto half_turnsf = regions_with({0.5});
// In a directed rounding the row of sqrt(z), z = (1 - |x|)/2, is 64 sqrt(z) rounded in that
// direction, so a row's polynomial is taken up to 1/64 from its point, twice as far as it was
// fitted for. Its error there grows with the row, and is largest in the last: beside x = 0.71875,
// where sqrt(z) = 3/8 and rounding upward takes the next row, 1/64 away, it reaches 1.30 ulp.
const auto half_turns_past_rows = joined(half_turns, {Region(beside(0x1.7p-1)).sampled(5000)});

// Applied to asinf and acosf only.
const std::vector<Exception> signalling_nan_unchanged = {
    {Property::nans, "ex bwr", "the baseline returns a signalling NaN as it came, with no flag"}};

// Only the rows in degrees and half turns get `with_exact`: there, simple arguments can have exact
// results, such as 30 for asind(0.5), while in radians the arcsine of a nonzero floating-point
// number is irrational.
const Rows rows = {
    with_range(row("asin", of_double, "ex l9 z0 bwr", mpfr_asin, radians, 0.54, 1.04),
               {-pi() / 2, pi() / 2}),
    with_range(row("acos", of_double, "ex l9 z0 bwr", mpfr_acos, radians, 0.55, 1.05), {0, pi()}),
    with_exceptions(
        with_range(row("asinf", of_float, "ex e7 l9 z0 bwr", mpfr_asin, radiansf, 0.54, 1.04),
                   {-pi() / 2, pi() / 2}),
        signalling_nan_unchanged),
    with_exceptions(
        with_range(row("acosf", of_float, "ex e7 l9 z0 bwr", mpfr_acos, radiansf, 0.54, 1.04),
                   {0, pi()}),
        signalling_nan_unchanged),
    with_range(row("asinl", of_extended, "ex", mpfr_asin, radiansl, 0.505, 1.24),
               {-pi() / 2, pi() / 2}),
    with_range(row("acosl", of_extended, "ex", mpfr_acos, radiansl, 0.505, 1.02), {0, pi()}),
    with_exact(
        with_range(row("asind", of_double, "ex e7 bwr", asin_in_degrees, degrees, 0.55, 1.05),
                   {-90, 90}),
        {simple_number}),
    with_exact(
        with_range(row("acosd", of_double, "ex e7 bwr", acos_in_degrees, degrees, 0.54, 1.05),
                   {0, 180}),
        {simple_number}),
    with_exact(with_range(row("asindf", of_float, "ex bwr", asin_in_degrees, degreesf, 0.56, 1.12),
                          {-90, 90}),
               {simple_number}),
    with_exact(with_range(row("acosdf", of_float, "ex bwr", acos_in_degrees, degreesf, 0.54, 1.04),
                          {0, 180}),
               {simple_number}),
    with_exact(with_range(row("asindl", of_extended, "", asin_in_degrees, degreesl, 0.53, 1.09),
                          {-90, 90}),
               {simple_number}),
    with_exact(
        with_range(row("acosdl", of_extended, "", acos_in_degrees, degreesl, 0.53, 1.05), {0, 180}),
        {simple_number}),
    with_exact(
        with_range(row("asinpi", of_double, "ex l9 bwr", mpfr_asinpi, half_turns, 0.54, 1.04),
                   {-1, 1}),
        {simple_number}),
    with_exact(with_range(row("acospi", of_double, "ex l9 bwr", mpfr_acospi, half_turns_past_rows,
                              0.55, 1.31),
                          {0, 1}),
               {simple_number}),
    with_exact(
        with_range(row("asinpif", of_float, "ex l9 bwr", mpfr_asinpi, half_turnsf, 0.51, 1.01),
                   {-1, 1}),
        {simple_number}),
    with_exact(
        with_range(row("acospif", of_float, "ex l9 bwr", mpfr_acospi, half_turnsf, 0.51, 1.01),
                   {0, 1}),
        {simple_number}),
};

}  // namespace
}  // namespace vorn::test
