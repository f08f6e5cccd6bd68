#include "invtrig/borders.h"
#include "support/registry.h"

namespace vorn::test {
namespace {

template <class T>
Range lowest_binades() {
  return signed_binades(0, scaled(fp::min_normal<T>, 70));
}

template <class T>
std::vector<Region> one_argument_regions() {
  return {uniform(-10, 10),
          signed_binades(0x1p-8, 0x1p12),
          signed_binades(0x1p-85, 0x1p70),
          all_finite(),
          beside(1),
          beside(-32),
          beside(0x1p-5),
          beside(0x1p-6),
          lowest_binades<T>()};
}

// A point at any distance from the origin, whose coordinates differ by up to `spread` binades.
template <class T, int spread>
Reals point_with_ratio(Random& random) {
  const Real ratio = signed_binades(scaled(1, -spread), 1).draw<T>(random);
  const Real larger = all_finite().draw<T>(random);
  return random.coin() ? Reals{larger * ratio, larger} : Reals{larger, larger * ratio};
}

template <class T>
Reals point_beside_diagonal(Random& random) {
  const Real x = uniform(-10, 10).draw<T>(random);
  return {x * beside(random.coin() ? 1 : -1).draw<T>(random), x};
}

// `tiny_y_allowance` is a larger error that some functions have where y is next to underflow.
template <class T>
std::vector<Region> two_argument_regions(double tiny_y_allowance = 0) {
  const Range moderate = signed_binades(0x1p-40, 0x1p40);
  // Across the edges of the fast forms' windows, where a float quotient may be subnormal.
  const Range wider = signed_binades(0x1p-70, 0x1p70);
  return {{uniform(-10, 10), uniform(-10, 10)},
          {signed_binades(0x1p-14, 0x1p14), uniform(-2, 2)},
          {moderate, moderate},
          {wider, wider},
          point_beside_diagonal<T>,
          point_with_ratio<T, 8>,
          point_with_ratio<T, 80>,
          {lowest_binades<T>(), lowest_binades<T>()},
          Region{all_finite(), all_finite()}.allowing(tiny_y_allowance),
          Region{lowest_binades<T>(), signed_binades(0x1p-10, 0x1p70)}.allowing(tiny_y_allowance)};
}

Real atan_in_degrees(const Real& x) { return compute(mpfr_atanu, x, 360UL); }
Real atan2_in_degrees(const Real& y, const Real& x) { return compute(mpfr_atan2u, y, x, 360UL); }

// `borders` draw beside the thresholds of the row's own methods.
template <class T>
Function unary(const char* name, const char* variants, const Reference& reference, double bound,
               double directed_bound, const std::vector<VariantBound>& variant_bounds = {},
               const std::vector<Region>& borders = {}) {
  return {.name = name,
          .signature = signature<T(T)>(),
          .variants = variants,
          .reference = reference,
          .regions = joined(one_argument_regions<T>(), borders),
          .bound = bound,
          .directed_bound = directed_bound,
          .variant_bounds = variant_bounds};
}

template <class T>
Function binary(const char* name, const char* variants, const Reference& reference, double bound,
                double directed_bound, const std::vector<VariantBound>& variant_bounds = {},
                double tiny_y_allowance = 0, const std::vector<Region>& borders = {}) {
  return {.name = name,
          .signature = signature<T(T, T)>(),
          .variants = variants,
          .reference = reference,
          .regions = joined(two_argument_regions<T>(tiny_y_allowance), borders),
          .bound = bound,
          .directed_bound = directed_bound,
          .variant_bounds = variant_bounds};
}

const std::vector<Exception> signalling_nan_unchanged = {
    {Property::nans, "", "a signalling NaN comes back as it came, with no flag"}};

// Both sides of the thresholds at which some form changes its method: of |x|, or of |y/x|.
template <class T, int... exponents>
std::vector<Region> beside_cuts() {
  return {Region(beside_powers_of_two<T, exponents...>).sampled(5000)};
}
template <class T, int... exponents>
std::vector<Region> beside_quotient_cuts() {
  return {Region(quotient_beside_powers_of_two<T, exponents...>).sampled(5000)};
}

const Rows rows = {
    with_range(
        unary<double>("atan", "ex e7 l9 z0 bwr", mpfr_atan, 0.56, 1.12, {{"l9 z0", 0.54, 1.07}},
                      beside_cuts<double, -64, -28, 6, 56, 64, 65>()),
        {-pi() / 2, pi() / 2}),
    // The AVX2 forms reach 0.5407 beside 2^-4 over every float, and 1.07 upward there.
    with_exceptions(
        with_range(unary<float>("atanf", "ex e7 l9 z0 bwr", mpfr_atan, 0.502, 1.002,
                                {{"e7", 0.57, 1.1}, {"l9 z0", 0.55, 1.09}},
                                beside_cuts<float, -14, -12, -4, -1, 1, 4, 14, 28, 64>()),
                   {-pi() / 2, pi() / 2}),
        {{Property::nans, "ex bwr",
          "the baseline returns a signalling NaN's bits as they came, with invalid"}}),
    with_exceptions(
        with_range(unary<long double>("atanl", "ex", mpfr_atan, 0.502, 1.002, {},
                                      beside_cuts<long double, -75, -18, -12, -7, 11, 65>()),
                   {-pi() / 2, pi() / 2}),
        signalling_nan_unchanged),
    // Below |x| = 2^-28 the cubic term is left out, which costs up to 0.04 ulp just below that.
    with_exact(with_range(unary<double>("atand", "ex bwr", atan_in_degrees, 0.545, 1.05, {},
                                        beside_cuts<double, -28, 6, 26, 53>()),
                          {-90, 90}),
               {simple_number}),
    with_exact(with_range(unary<float>("atandf", "ex bwr", atan_in_degrees, 0.58, 1.15, {},
                                       beside_cuts<float, -63>()),
                          {-90, 90}),
               {simple_number}),
    with_exceptions(with_exact(with_range(unary<long double>(
                                              "atandl", "", atan_in_degrees, 0.502, 1.002, {},
                                              beside_cuts<long double, -5600, -80, -7, 11, 65>()),
                                          {-90, 90}),
                               {simple_number}),
                    signalling_nan_unchanged),
    with_exact(with_range(unary<double>("atanpi", "ex l9 bwr", mpfr_atanpi, 0.85, 3.6, {},
                                        beside_cuts<double, -250, 250>()),
                          {-1, 1}),
               {simple_number}),
    with_exact(with_range(unary<float>("atanpif", "ex l9 bwr", mpfr_atanpi, 0.55, 1.05), {-1, 1}),
               {simple_number}),

    // Below |y/x| = 2^-28, as the reciprocal estimate judges it, the fast forms take the rounded
    // quotient v for its own arctangent and leave out v^3/3: up to 2^-56/3 of v, 1/24 ulp at the
    // top of the binade below 2^-28, on top of the half ulp of v's rounding, 0.5417 in all. In a
    // directed rounding v is moved toward zero once more, up to 2 ulps from the angle.
    with_range(
        binary<double>(
            "atan2", "ex l9 z0 bwr", mpfr_atan2, 0.54, 1.06,
            {{"l9 z0", 0.542, 2.01}, {"bwr", 0.62, 1.19}}, 0,
            joined(
                {quotient_across(0x1p-28).sampled(5000)},
                beside_quotient_cuts<double, -64, -60, -54, -6, -5, 5, 6, 28, 54, 56, 60, 65>())),
        {-pi(), pi()}),
    with_range(binary<float>("atan2f", "ex e7 l9 z0 bwr", mpfr_atan2, 0.502, 1.002,
                             {{"e7", 0.56, 2.01}, {"l9 z0", 0.58, 2.01}}, 0,
                             beside_quotient_cuts<float, -64, -28, -14, -5, -4, 4, 5, 28, 64>()),
               {-pi(), pi()}),
    // Past a gap of 12 binades the series takes the quotient as a pair whose tail holds it to some
    // 2^-90, and from about 44 binades on the cubic term, which puts the angle just inside an exact
    // quotient, falls below that: an exact power of two then rounds upward one step past itself,
    // 2 ulps of the binade below. More than 75 binades apart, the exact quotient is seen as such.
    // Draws beside 2^-75 meet such powers too.
    with_range(
        binary<long double>(
            "atan2l", "ex",
            mpfr_atan2, 0.502, 1.002, {}, 0,
            {exact_power_quotients(13, 76).allowing(0, "", 2.002).sampled(2000),
             Region(quotient_beside_powers_of_two<long double, -76, -75, -13, -12, 12, 13, 75, 76>)
                 .allowing(0, "", 2.002)
                 .sampled(5000)}),
        {-pi(), pi()}),
    with_exact(
        with_range(binary<double>(
                       "atan2d", "ex bwr", atan2_in_degrees, 0.53, 1.05, {}, 4.5,
                       beside_quotient_cuts<double, -55, -54, -28, -27, -6, -5, 5, 6, 54, 55>()),
                   {-180, 180}),
        {simple_pair}),
    with_exact(
        with_range(binary<float>("atan2df", "ex bwr", atan2_in_degrees, 0.502, 1.002), {-180, 180}),
        {simple_pair}),
    with_exact(
        with_range(binary<long double>(
                       "atan2dl", "ex", atan2_in_degrees, 0.502, 1.002, {}, 0,
                       beside_quotient_cuts<long double, -76, -75, -13, -12, 12, 13, 75, 76>()),
                   {-180, 180}),
        {simple_pair}),
    with_exact(
        with_range(binary<double>(
                       "atand2", "ex bwr", atan2_in_degrees, 0.53, 1.05, {}, 4.5,
                       beside_quotient_cuts<double, -55, -54, -28, -27, -6, -5, 5, 6, 54, 55>()),
                   {-180, 180}),
        {simple_pair}),
    with_exact(
        with_range(binary<float>("atand2f", "ex bwr", atan2_in_degrees, 0.502, 1.002), {-180, 180}),
        {simple_pair}),
    with_exact(
        with_range(binary<long double>(
                       "atand2l", "ex", atan2_in_degrees, 0.502, 1.002, {}, 0,
                       beside_quotient_cuts<long double, -76, -75, -13, -12, 12, 13, 75, 76>()),
                   {-180, 180}),
        {simple_pair}),
    with_exact(with_range(binary<double>("atan2pi", "ex l9 bwr", mpfr_atan2pi, 0.8, 1.3,
                                         {{"l9", 0.88, 1.38}}, 0,
                                         beside_quotient_cuts<double, -900, -250, -75, -74, -55,
                                                              -54, 54, 55, 74, 75, 250>()),
                          {-1, 1}),
               {simple_pair}),
    with_exact(
        with_range(binary<float>(
                       "atan2pif", "ex l9 bwr", mpfr_atan2pi, 0.85, 2.01, {}, 0,
                       beside_quotient_cuts<float, -54, -30, -29, -27, -26, 26, 27, 29, 30, 54>()),
                   {-1, 1}),
        {simple_pair}),
};

}  // namespace
}  // namespace vorn::test
