#include <bit>
#include <cstdlib>

#include "explog/interest.h"

namespace vorn::test {
namespace {

Real rounded(const Real& x) { return Value::rounded(x, kind_of<Quad>).real(); }

// This base, and an exponent of either sign that makes |log2 x^y| lie between `least` and `most`.
Reals reaching(Random& random, const Range& bases, int least, int most) {
  const Real x = bases.draw<Quad>(random);
  const Real y = (least + (most - least) * random.fraction()) / compute(mpfr_log2, x);
  return {x, random.coin() ? y : -y};
}

// A base of a few bits and a small integer exponent: about half of these powers are exact.
Reals short_base(Random& random) {
  const int n = static_cast<int>(random.between(2, 60));
  const Real digits = random.between(1, int64_t{1} << (113 / n + 1));
  return {scaled(random.coin() ? digits : -digits, random.between(-17000 / n, 17000 / n)), n};
}

// A base odd * 2^k of up to 16 digits and an integer n of either sign such that x^n is a number of
// the format: odd^|n| has at most 113 digits, and odd is 1 where n is negative. |x^n| lies near
// 2^-16500 to 2^16400, beside the subnormals and the largest finite numbers too.
Reals exact_integer_power(Random& random) {
  for (;;) {
    const int64_t width = random.between(1, 16);
    const int64_t n = width == 1 ? random.between(2, 20000) : random.between(2, 113 / (width - 1));
    const Real odd = width == 1 ? 1
                                : 1 + 2 * random.between(int64_t{1} << (width - 2),
                                                         (int64_t{1} << (width - 1)) - 1);
    Real power = 1;
    for (int64_t i = 0; i < n && width > 1; ++i) power = power * odd;
    if (power.exponent() >= 113 || (width == 1 && n > 16500)) continue;
    const bool negative = width == 1 && random.coin();
    const int64_t target = random.coin() ? random.between(-16500, 16400)
                                         : (random.coin() ? random.between(-16500, -16380)
                                                          : random.between(16300, 16400));
    const int64_t place = target / n - (width - 1);
    const Real x = scaled(random.coin() ? odd : -odd, negative ? -place : place);
    return {x, negative ? -n : n};
  }
}

// A base +-2^k and an exponent that make x^y = +-2^n, for n from `low` to `high`.
template <int low, int high>
Reals power_of_two(Random& random) {
  using Format = fp::Format<Quad>;
  return binary_power(random, Format::min_subnormal_exponent, Format::max_exponent, low, high);
}

const std::vector<Region> pow_regions = {
    {uniform(0.01, 100), uniform(-10, 10)},
    {uniform(-100, 100), integers(-300, 300)},
    {all_positive(), uniform(-1.1, 1.1)},
    {binades(0, 0x1p-16382L), uniform(-1, 1)},
    {all_positive(), signed_binades(0x1p-126, 1)},
    {beside(1), signed_binades(1, 0x1p128)},
    {beside(1 + 0x1p-8), uniform(-1000, 1000)},
    short_base,
    Region(exact_integer_power).rounded_once(),
    [](Random& random) { return reaching(random, uniform(1.1, 4), 0, 16500); },
    [](Random& random) { return reaching(random, uniform(0.5, 1), 0, 16500); },
    [](Random& random) { return reaching(random, uniform(0.996, 1.0039), 0, 16500); },
    [](Random& random) { return reaching(random, binades(0, 0.5), 16380, 16500); },
    // The logarithm is small here, and the error of the table's series counts for more.
    Region([](Random& random) {
      return reaching(random, uniform(1 + 0x1p-8, 1.1), 0, 16500);
    }).allowing(1.3),
    Region([](Random& random) {
      return reaching(random, uniform(1 + 0x1p-8, 1.03), 16000, 16383);
    }).allowing(1.3),
    // The result is taken to be 1.
    Region{all_positive(), signed_binades(0x1p-130, 0x1p-126)}.allowing(1.4),
};

// So few periods that the growth is near the limit of the first-order result.
Reals hardly_growing(Random& random) {
  const Real x = interest::any_rate<Quad, -160, 160>(random);
  const Real n = scaled(1 + random.fraction(), random.between(-135, -90)) / compute(mpfr_log1p, x);
  return {x, random.coin() ? n : -n};
}

// A rate 2^k - 1 for any k that makes it a number of the format, of either sign, and as often one
// of the first few, at which the periods are the most various.
int64_t rate_exponent(Random& random) {
  const int64_t size = random.between(1, random.coin() ? 4 : fp::Format<Quad>::digits);
  return random.coin() ? size : -size;
}

// Such a rate, and n = m / 2^j, where 2^j divides k, that makes (1 + x)^n the power of two 2^w:
// anywhere in the range, at and beyond its ends, among the subnormals, and a few periods from 1.
Reals power_of_two_growth(Random& random) {
  const int64_t k = rate_exponent(random);
  const int64_t limits[][2] = {{-16600, 16500}, {-16520, -16370}, {16300, 16400}, {-40, 40}};
  const auto& [low, high] = limits[random.between(0, 3)];
  const int64_t target = random.between(low, high);
  const int64_t place = random.between(0, std::countr_zero(static_cast<uint64_t>(std::abs(k))));
  const int64_t multiple = target * (int64_t{1} << place) / k;
  const int64_t periods = multiple != 0 ? multiple : (random.coin() ? 1 : -1);
  return {scaled(1, k) - 1, scaled(periods, -place)};
}

// Such a rate and one period either way, where the annuity is 2^-k ahead and -1 back.
Reals one_period_at_power_of_two_rate(Random& random) {
  return {scaled(1, rate_exponent(random)) - 1, random.coin() ? 1 : -1};
}

std::vector<Region> interest_regions() {
  std::vector<Region> regions = interest::regions<Quad>();
  regions.insert(regions.end(), {hardly_growing,
                                 interest::growing<Quad, -160, 160, 0, 16500>,
                                 interest::growing<Quad, -9, -3, 0, 16500>,
                                 interest::growing<Quad, -12, 4, 80, 400>,
                                 {beside(-0x1p-8), uniform(-1e6, 1e6)},
                                 {beside(0x1p-8), uniform(-1e6, 1e6)},
                                 {beside(-0.0625), uniform(-1e5, 1e5)},
                                 // Rates beside 2^141, from which 1 + x is taken as x, and beside
                                 // +-2^-145, below which ln(1 + x) is taken as x.
                                 interest::barely_growing<Quad, 140, 142, -40, 13>,
                                 interest::barely_growing<Quad, -147, -143, -40, 13>});
  return regions;
}

// Two operands of any size whose exponents differ by up to 64.
Reals comparable(Random& random) {
  const Real x = all_finite().draw<Quad>(random);
  return {x, rounded(scaled(x * (1 + random.fraction()), -random.between(1, 64)))};
}

const Rows rows = {
    {.name = "__powq",
     .signature = signature<Quad(Quad, Quad)>(),
     .reference = mpfr_pow,
     .regions = pow_regions,
     .bound = 0.505,
     .directed_bound = 1.005,
     .timed = {uniform(0.01, 100), uniform(-10, 10)},
     .exact = {power_of_two<-16494, 16383>, power_of_two<-16494, -16300>,
               power_of_two<16300, 16383>}},
    {.name = "__compoundq",
     .signature = signature<Quad(Quad, Quad)>(),
     .reference = interest::compound_factor,
     .regions = interest_regions(),
     .bound = 0.501,
     .directed_bound = 1.001,
     .timed = interest::everyday,
     // The approximation passes a power of two at only some of these, about one in 500 at k = 1.
     .exact = {Region(power_of_two_growth).sampled(20000)}},
    {.name = "__annuityq",
     .signature = signature<Quad(Quad, Quad)>(),
     .reference = interest::present_value,
     .regions = interest_regions(),
     .bound = 0.501,
     // Only where x is a power of two and the result is taken to be 1/x, which rounds outward
     // though the true value lies in the binade below. Elsewhere 1.001.
     .directed_bound = 2.001,
     .timed = interest::everyday,
     .exact = {one_period_at_power_of_two_rate}},
    {.name = "__cbrtq",
     .signature = signature<Quad(Quad)>(),
     .reference = mpfr_cbrt,
     .regions = {uniform(0.01, 100), all_finite(), signed_binades(0, 0x1p-16382L), beside(1),
                 beside(2), beside(8)},
     .bound = 0.501,
     .directed_bound = 1.001,
     .timed = {uniform(0.01, 100)},
     .exact = {signed_powers_of_two(0, Real("inf"))}},
    {.name = "__invsqrtq",
     .signature = signature<Quad(Quad)>(),
     .reference = mpfr_rec_sqrt,
     .regions = {uniform(0.01, 100), all_positive(), binades(0, 0x1p-16382L), beside(1), beside(2)},
     .bound = 0.501,
     .directed_bound = 1.001,
     .timed = {uniform(0.01, 100)},
     .exact = {powers_of_two(0, Real("inf"))}},
    {.name = "__hypotq",
     .signature = signature<Quad(Quad, Quad)>(),
     .reference = mpfr_hypot,
     .regions = {{uniform(-10, 10), uniform(-10, 10)},
                 {all_finite(), all_finite()},
                 comparable,
                 {signed_binades(0, 0x1p-16380L), signed_binades(0, 0x1p-16380L)},
                 {binades(0x1p16382L, Real("inf")), binades(0x1p16380L, Real("inf"))},
                 {beside(1), binades(0x1p-64, 0x1p-50)}},
     .bound = 0.501,
     .directed_bound = 1.001,
     .exact = {{signed_powers_of_two(0, Real("inf")), integers(0, 0)},
               {integers(0, 0), signed_powers_of_two(0, Real("inf"))}}},
};

}  // namespace
}  // namespace vorn::test
