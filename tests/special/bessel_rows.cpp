#include <utility>

#include "special/bessel/integer_order.h"
#include "support/registry.h"

namespace vorn::test {
namespace {

using Long = long double;

// The derivatives J0' = -J1, J1' = J0 - J1/x, and the same for Y.
struct Pair {
  int (*order_0)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
  int (*order_1)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
};

constexpr Pair first_kind = {mpfr_j0, mpfr_j1};
constexpr Pair second_kind = {mpfr_y0, mpfr_y1};

// The k-th positive zero, from McMahon's estimate by Newton's method.
Real zero_of(const Pair& kind, int order, int k) {
  const double shift = kind.order_0 == mpfr_j0 ? 0.25 : 0.75;
  const Real beta = (k + order / 2.0 - shift) * pi();
  Real x = beta - (4 * order * order - 1) / (8 * beta);
  for (int step = 0; step < 12; ++step) {
    const Real f0 = compute(kind.order_0, x);
    const Real f1 = compute(kind.order_1, x);
    x = order == 0 ? x + f0 / f1 : x - f1 / (f0 - f1 / x);
  }
  return x;
}

// A point within 2^-40 to 2^-70 of a zero, which rounds to the numbers nearest it, or to a few
// units away.
template <const Pair& kind, int order, int last>
Reals beside_zero(Random& random) {
  const int k = static_cast<int>(random.coin() ? random.between(1, 14) : random.between(1, last));
  const Real offset = scaled(2 * random.fraction() - 1, -random.between(40, 70));
  return {zero_of(kind, order, k) * (1 + offset)};
}

// Beyond 36 the asymptotic sum, P cos - Q sin for J0 or its like, hands over to the binary128
// function where it has cancelled to 3 % of its leading term. Beside a zero z that term is about
// Q, (4n^2 - 1)/(8z), and the sum's share of it is |x - z| over that: draw it from 1.5 % to 6 %.
template <const Pair& kind, int order>
Reals about_hand_over(Random& random) {
  static const std::vector<Real> zeros = [] {
    std::vector<Real> each;
    for (int k = 12; k <= 200; ++k) each.push_back(zero_of(kind, order, k));
    return each;
  }();
  const Real& zero = zeros[random.between(0, static_cast<int64_t>(zeros.size()) - 1)];
  const Real share = 0.03 * compute(mpfr_exp2, 2 * random.fraction() - 1);
  const Real distance = share * std::abs(4 * order * order - 1) / (8 * zero);
  return {random.coin() ? zero + distance : zero - distance};
}

// The ends of the pieces lie at the zeros of the function of the other order.
template <const Pair& kind, int order>
Reals beside_seam(Random& random) {
  return beside_zero<kind, 1 - order, 14>(random);
}

std::vector<Region> first_kind_regions(Region zeros, Region seams, Region hand_over) {
  return {uniform(-40, 40),
          uniform(-1000, 1000),
          signed_binades(0x1p-80, 0x1p80),
          all_finite(),
          zeros,
          seams,
          beside(36.91709835366404),
          beside(38.474766234771614),
          hand_over};
}

// Below `logarithmic`, Y is the sum of a polynomial and a term with ln x, which a logarithm of
// doubles gives in the float and double forms. Its error shows in the result.
std::vector<Region> second_kind_regions(double logarithmic, double allowance,
                                        double directed_allowance, Region zeros, Region seams,
                                        Region hand_over) {
  std::vector<Region> regions = {
      uniform(logarithmic, 40),   uniform(logarithmic, 1000), zeros,    beside(3), beside(3.875),
      beside(36.903555316142950), beside(38.487756653081537), hand_over};
  for (Region region : {Region(uniform(0, logarithmic)), Region(binades(0x1p-16445L, 0x1p80)),
                        Region(all_positive()), Region(beside(0.6)), Region(beside(1.2)),
                        Region(beside(1.77)), seams})
    regions.push_back(region.allowing(allowance, "", directed_allowance));
  return regions;
}

struct Bounds {
  double nearest;
  double directed;
  double logarithmic = 0;           // where Y has its logarithm
  double logarithmic_directed = 0;  // there, in the directed roundings; else as the nearest rises
};

template <class T>
std::string name_in(const std::string& name) {
  return name + (std::same_as<T, float> ? "f" : fp::Extended<T> ? "l" : "");
}

// Beyond its pieces, the binary128 function is accurate to its last place in the amplitude.
const Scale amplitude_beyond_pieces = {
    [](const Reals& inputs, const Reals&) { return bessel_amplitude(inputs, 22.7); },
    "the amplitude sqrt(2/(pi |x|)) of the oscillation, for |x| beyond 22.7"};

template <class T, int order>
Function first_kind_row(Bounds bounds) {
  return {.name = name_in<T>(order == 0 ? "j0" : "j1"),
          .signature = signature<T(T)>(),
          .reference = order == 0 ? mpfr_j0 : mpfr_j1,
          .regions = first_kind_regions(beside_zero<first_kind, order, 200>,
                                        beside_seam<first_kind, order>,
                                        about_hand_over<first_kind, order>),
          .bound = bounds.nearest,
          .directed_bound = bounds.directed,
          .scale = fp::Extended<T> ? amplitude_beyond_pieces : Scale{},
          .timed = {uniform(0, 30)}};
}

template <class T, int order>
Function second_kind_row(Bounds bounds, std::vector<VariantBound> variant_bounds = {}) {
  return {.name = name_in<T>(order == 0 ? "y0" : "y1"),
          .signature = signature<T(T)>(),
          .reference = order == 0 ? mpfr_y0 : mpfr_y1,
          .regions = second_kind_regions(
              order == 0 ? 0.6 : 1.77, bounds.logarithmic, bounds.logarithmic_directed,
              beside_zero<second_kind, order, 200>, beside_seam<second_kind, order>,
              about_hand_over<second_kind, order>),
          .bound = bounds.nearest,
          .directed_bound = bounds.directed,
          .variant_bounds = std::move(variant_bounds),
          .scale = fp::Extended<T> ? amplitude_beyond_pieces : Scale{},
          .timed = {uniform(0, 30)}};
}

// An order from 2 to 10,000, as often in each decade.
int64_t any_order(Random& random) {
  const Real order = compute(mpfr_exp2, Real(1 + random.fraction() * 12.3));
  return std::min<int64_t>(order.to_integer(), 10000);
}

// x beside a place where the methods change for the order n: 0.4n, sqrt(8 (n + 1)), n, 20n + 1000,
// n^2/8, and 17, 18 and 36, where the starting values change.
Reals beside_method_seam(Random& random) {
  const int64_t n = any_order(random);
  const Real order = n;
  const Real seams[] = {order * 0.4,
                        compute(mpfr_sqrt, 8 * (order + 1)),
                        compute(mpfr_sqrt, 28 * (order + 1)),
                        order * 0.6,
                        order,
                        20 * order + 1000,
                        5 * order + 5000,
                        order * order / 8,
                        17,
                        18,
                        36};
  const Real& seam = seams[random.next() % std::size(seams)];
  return {random.coin() ? n : -n,
          seam * (1 + scaled(2 * random.fraction() - 1, -random.between(4, 50)))};
}

// Orders and arguments anywhere in the grid, on both sides of the order.
Reals grid(Random& random) {
  const int64_t n = any_order(random);
  return {n, n * compute(mpfr_exp2, Real(random.fraction() * 14 - 4))};
}

const Scale amplitude_where_oscillating = {
    [](const Reals& inputs, const Reals&) { return bessel_amplitude(inputs, 0); },
    "the amplitude sqrt(2/(pi |x|)) of the oscillation, where |x| exceeds the order"};

// The table of bounds that jn or jnf reads.
template <class T>
constexpr auto zero_below() {
  if constexpr (std::same_as<T, float>)
    return special::bessel::jnf_zero_below;
  else
    return special::bessel::jn_zero_below;
}

// Where jn and jnf give +0 by the convention of their tables: an order beyond 1 and a finite x,
// not zero, below the bound of the table for the order.
template <class T>
bool below_zero_bound(const Reals& inputs) {
  const uint64_t order = special::bessel::order_of(static_cast<int>(inputs[0].to_integer()));
  const T x = static_cast<T>(static_cast<double>(abs(inputs[1])));
  return order > 1 && x > 0 && fp::is_finite(x) &&
         special::bessel::below_bound(order, x, zero_below<T>());
}

// x on either side of the bound for an order whose bound is not 0, with either sign of the order
// and of x: below it the convention's zero, above it a value that may be subnormal.
template <class T>
Reals beside_zero_bound(Random& random) {
  constexpr auto bounds = zero_below<T>();
  const auto order =
      static_cast<uint64_t>(random.between(std::same_as<T, float> ? 40 : 128, 10000));
  const Real bound = special::bessel::bound_for(order, bounds.shift, bounds.rows, bounds.step);
  const Real x = bound * (1 + scaled(2 * random.fraction() - 1, -random.between(1, 50)));
  const auto n = static_cast<int64_t>(order);
  return {random.coin() ? n : -n, random.coin() ? x : -x};
}

template <class T>
Function integer_order_row(bool first, Bounds bounds, std::vector<VariantBound> variant_bounds = {},
                           double high_orders = 0) {
  // The regions that draw orders of some thousands, where a recurrence may allow more.
  const auto high = [&](Region region) {
    return high_orders > 0 ? region.allowing(high_orders) : region;
  };
  // Small orders at every binade below 1, down to the smallest subnormal, where Y lies beyond the
  // range and J below it.
  std::vector<Region> regions = {{integers(-30, 30), uniform(0, 40)},
                                 {integers(-30, 30), binades(0, 1)},
                                 {integers(-300, 300), uniform(0, 1000)},
                                 high({integers(2, 10000), all_positive()}),
                                 high(grid),
                                 high(beside_method_seam)};
  if (first) regions.push_back({integers(-30, 30), uniform(-40, 0)});
  // Powers of two, at which x^2/8, the leading term of J2, is a number of the format.
  if (first) regions.push_back({integers(-3, 3), powers_of_two(0, 1)});
  if constexpr (!fp::Extended<T>)
    if (first) regions.push_back(high(beside_zero_bound<T>));
  return {.name = name_in<T>(first ? "jn" : "yn"),
          .signature = signature<T(int, T)>(),
          .reference = first ? bessel_jn : bessel_yn,
          .regions = regions,
          .bound = bounds.nearest,
          .directed_bound = bounds.directed,
          .variant_bounds = std::move(variant_bounds),
          .scale = amplitude_where_oscillating,
          .timed = {integers(2, 10), uniform(0, 30)},
          .samples = 300,
          .largest_order = 20000};
}

// A tiny j1 raises underflow for a normal result too, as the tiny product that once set its
// rounding did.
const std::vector<Exception> tiny_j1 = {
    {Property::underflow, "", "a tiny j1 raises underflow, as the product that rounded it did"}};

// Below the bound of its table for an order, jn is zero, without underflow; orders 1 and -1 are
// j1's, with its underflow for a tiny argument.
const std::vector<Exception> jn_zero = {
    {Property::thresholds, "", "jn is zero below the bound of its table for the order"},
    {Property::underflow, "ex bwr",
     "jn of order 1 or -1 is j1, whose tiny product raises underflow"}};

// The reproducible forms of y0 and y1 return a NaN as they find it.
const std::vector<Exception> nan_kept = {
    {Property::nans, "bwr", "a signalling NaN is returned as it is, without a flag"}};

// Beside the zeros above 36, just above the 3 % of its leading term at which the asymptotic sum
// hands over to the binary128 function, c P and s Q each stand some 33 times as high as their
// difference and carry errors of a few units of their 64th bit, as c from the phase does beside
// its zero: the sum is off by up to about 2^-57 of itself. In twenty million draws there the double
// J0, J1, Y0 and Y1 came to 0.575, 0.577, 0.567 and 0.570 ulp to nearest, and 1.095, 1.129, 1.103
// and 1.166 in a directed rounding. Every region that reaches those zeros meets it. The float
// functions have no hand-over, and the long double ones take the binary128 function throughout.
const Rows rows = {
    // Below the hand-over, the binary128 result is rounded to 80 bits and then to double.
    first_kind_row<double, 0>({0.58, 1.1}),
    with_exceptions(first_kind_row<double, 1>({0.58, 1.13}), tiny_j1),
    first_kind_row<float, 0>({0.65, 1.15}),
    with_exceptions(first_kind_row<float, 1>({0.51, 1.01}), tiny_j1),
    first_kind_row<Long, 0>({0.51, 1.01}),
    first_kind_row<Long, 1>({0.51, 1.01}),
    // y0 rounds to nearest in every direction; __bwr_y0 and y1 compute in the caller's. Beside
    // Y0's zeros above 36 the asymptotic sum keeps just over the 3 % that sends it to the binary128
    // function, as J1's does.
    with_exceptions(second_kind_row<double, 0>({0.57, 1.07, 1.16}, {{"bwr", 0.57, 1.7}}), nan_kept),
    // Where Y1 has its logarithm, 2.48 ulps in a directed rounding beside x = 1.77.
    with_exceptions(second_kind_row<double, 1>({0.575, 1.75, 1.28, 2.52}), nan_kept),
    second_kind_row<float, 0>({0.62, 1.12}),
    second_kind_row<float, 1>({0.51, 1.01}),
    second_kind_row<Long, 0>({0.51, 1.01}),
    second_kind_row<Long, 1>({0.51, 1.01}),
    // Below the order, the recurrence downward runs through the oscillation in 80 bits, and its
    // roundings add up to about an ulp of the result for orders of some thousands: 1.01 at order
    // 9045 before the result is rounded, 1.40 after it. At orders of some hundreds they reach
    // 0.033 ulp before it (jn(290, 0x1.01ee0b22e6612p7) is 0.533 ulp off), and a value just below
    // a number may come out above it (jn(-212, 0x1.a12e68755a05dp7) upward, 1.022).
    with_zero_by_convention(
        with_exceptions(integer_order_row<double>(true, {0.54, 1.04}, {}, 1.8), jn_zero),
        below_zero_bound<double>),
    // Below x = 1.77, Y1, and below 0.6, Y0, carry the error of a logarithm of doubles into the
    // recurrence. Just beyond a large order, where the envelope of the oscillation, about n^(-1/3),
    // stands well above the amplitude sqrt(2/(pi x)) that the scale takes, a result beside a zero
    // is up to 1.7 of those units off. __bwr_yn runs its recurrence in the caller's direction,
    // whose errors add up over the steps: up to about an ulp for each 700 of the order.
    integer_order_row<double>(false, {2, 2.5}, {{"bwr", 2, 15}}),
    with_zero_by_convention(with_exceptions(integer_order_row<float>(true, {0.53, 1.03}), jn_zero),
                            below_zero_bound<float>),
    integer_order_row<float>(false, {0.51, 1.01}),
    with_exceptions(integer_order_row<Long>(true, {0.51, 1.01}), jn_zero),
    integer_order_row<Long>(false, {0.51, 1.01}),
};

}  // namespace
}  // namespace vorn::test
