#include "support/registry.h"

namespace vorn::test {
namespace {

const Range everyday_base = uniform(0.01, 100);
const Range everyday_exponent = uniform(-10, 10);
const Region everyday = {everyday_base, everyday_exponent};

// x^y = e^(y log x), which has no value for a negative x.
Real power_of_positive(const Real& x, const Real& y) {
  if (x.sign_bit() && !x.is_zero()) return Real(fp::infinity<double>) * 0;
  return compute(mpfr_pow, x, y);
}

// Ways to draw a base.

template <class T>
Real normal_base(Random& random) {
  const Range normals = binades(fp::min_normal<T>, fp::max_finite<T>);
  return normals.draw<T>(random);
}

template <class T>
Real modest_base(Random& random) {
  return binades(0.25, 4).draw<T>(random);
}

template <class T>
Real subnormal_base(Random& random) {
  const Range subnormals = binades(0, fp::min_normal<T>);
  return subnormals.draw<T>(random);
}

// From 2^-near to 2^-far away from 1.
template <class T, int near, int far>
Real base_beside_one(Random& random) {
  const Range distances = signed_binades(scaled(1, -far), scaled(1, -near));
  return 1 + distances.draw<T>(random);
}

// Beside the window 0.96875 <= x < 1.0625 of the refined path for a large y, outside it.
template <class T>
Real beside_refined_window(Random& random) {
  const Real distance = binades(0x1p-40, 0x1p-5).draw<T>(random);
  return random.coin() ? Real(0.96875) - distance : Real(1.0625) + distance;
}

// A base, and an exponent that puts the result between 2^low and 2^high.
template <auto base, int low, int high>
Reals aimed(Random& random) {
  const Real x = base(random);
  if (x == 1) return {x, high};
  return {x, (low + (high - low) * random.fraction()) / compute(mpfr_log2, x)};
}

// A base, and an exponent that puts the result within 2^-spread binades of 2^at, on both sides.
template <auto base, int at, int spread>
Reals aimed_beside(Random& random) {
  const Real x = base(random);
  const Real target = at + scaled(2 * random.fraction() - 1, -spread);
  if (x == 1) return {x, target};
  return {x, target / compute(mpfr_log2, x)};
}

// A base of either sign with few bits, and an integer that puts the result near 2^low to 2^high.
template <int low, int high>
Reals integer_power(Random& random) {
  const int64_t n = random.between(2, 40) * (random.coin() ? 1 : -1);
  const long bits = random.between(0, 96 / std::abs(n));
  const Real m = 1 + scaled(random.between(0, (int64_t{1} << bits) - 1), -bits);
  return {scaled(random.coin() ? m : -m, random.between(low, high) / n), n};
}

// A base odd * 2^k of few digits and an integer of either sign, with odd^|n| of at most `widest`
// digits, about as many as the format has or more, so that some powers are numbers of the format
// and the rest lie just beyond; |x^n| lies near 2^low to 2^high.
template <class T, int widest, int low, int high>
Reals short_power(Random& random) {
  constexpr int digits = fp::Format<T>::digits;
  const int64_t n = random.between(2, digits + 8);
  const int64_t width = random.between(1, std::max<int64_t>(widest / n, 1));
  const Real odd = width == 1 ? 1
                              : 1 + 2 * random.between(int64_t{1} << (width - 2),
                                                       (int64_t{1} << (width - 1)) - 1);
  const int64_t place = random.between(low, high) / n - (width - 1);
  const Real x = scaled(random.coin() ? odd : -odd, place);
  return {x, random.coin() ? n : -n};
}

// A base +-2^k and an exponent that make x^y = +-2^n, for n from `low` to `high`.
template <class T, int low, int high>
Reals power_of_two(Random& random) {
  using Format = fp::Format<T>;
  return binary_power(random, Format::min_subnormal_exponent, Format::max_exponent, low, high);
}

const Region anything = {all_positive(), all_finite()};
const Region small_exponents = {everyday_base, signed_binades(0x1p-80, 1)};

const Rows powers = {
    {.name = "pow",
     .signature = signature<double(double, double)>(),
     .reference = mpfr_pow,
     .regions =
         {everyday,
          anything,
          small_exponents,
          {uniform(-1.1, -0.9), integers(-6000, 6000)},
          integer_power<-1080, 1025>,
          aimed<normal_base<double>, -1022, 1024>,
          aimed<normal_base<double>, 1022, 1025>,
          aimed<subnormal_base<double>, -1022, 1024>,
          aimed<modest_base<double>, -1022, 1025>,
          aimed<normal_base<double>, -1090, -1023>,
          // Just below the smallest normal number the baseline rounds twice.
          Region(aimed<modest_base<double>, -1024, -1020>).allowing(0.76, "ex bwr"),
          // It rounds twice where the power lies from 2^(-1022 - 1/256) up to the smallest normal
          // number: 0.75 ulp and the error before.
          Region(aimed_beside<modest_base<double>, -1022, 8>).allowing(0.76, "ex bwr"),
          // The e7 form's refined path takes a large y, from 2^12, within this window.
          {uniform(0.96875, 1.0625), signed_binades(0x1p11, 0x1p13)},
          aimed<beside_refined_window<double>, -1021, -1000>,
          aimed<beside_refined_window<double>, 1000, 1025>,
          Region(aimed<base_beside_one<double, 3, 18>, -1022, 1025>).allowing(0.58, "e7 l9"),
          // Within 2^-18 of 1 the logarithm is only just good enough, and its roundings in the
          // caller's direction add up: draws find from 2.7 to 7.4 ulps.
          Region(aimed<base_beside_one<double, 18, 53>, -1022, 1025>).allowing(4.5, "e7 l9", 12.5)},
     .bound = 0.52,
     .directed_bound = 1.4,
     // Just outside the window 0.96875 <= x < 1.0625 of its refined path, the e7 form's wider path
     // takes the logarithm to some 2^-71, which a y of up to 2^14.5 magnifies where the power nears
     // an end of the range: 0.547 in some 10^6 draws there. The l9 form leaves such powers to it.
     .variant_bounds = {{"e7 l9", 0.56, 2.5}},
     .timed = {everyday_base, everyday_exponent},
     .exact = {power_of_two<double, -1074, 1023>, power_of_two<double, -1074, -1000>,
               power_of_two<double, 1000, 1023>}},
    {.name = "powf",
     .signature = signature<float(float, float)>(),
     .reference = mpfr_pow,
     .regions = {everyday,
                 anything,
                 small_exponents,
                 {uniform(-1.1, -0.9), integers(-1000, 1000)},
                 integer_power<-152, 129>,
                 aimed<normal_base<float>, -152, 129>,
                 aimed<normal_base<float>, 125, 129>,
                 aimed<normal_base<float>, -152, -124>,
                 aimed<subnormal_base<float>, -152, 129>,
                 aimed<modest_base<float>, -152, 129>,
                 aimed<base_beside_one<float, 3, 24>, -152, 129>},
     // The logarithm's series stops at t^5, which a y of some thousands magnifies where x lies
     // within 2^-7 above 1 and the power near an end of the range: up to 0.508 there.
     .bound = 0.51,
     .directed_bound = 1.01,
     .variant_bounds = {{"l9", 0.52, 1.15}},
     .timed = {everyday_base, everyday_exponent}},
    {.name = "powl",
     .signature = signature<long double(long double, long double)>(),
     .reference = mpfr_pow,
     .regions = {everyday,
                 anything,
                 small_exponents,
                 {uniform(-1.1, -0.9), integers(-130000, 130000)},
                 aimed<normal_base<long double>, -16382, 16384>,
                 aimed<normal_base<long double>, 16382, 16385>,
                 aimed<normal_base<long double>, -16450, -16380>,
                 aimed<subnormal_base<long double>, -16450, 16385>,
                 aimed<modest_base<long double>, -16450, 16385>,
                 aimed<base_beside_one<long double, 3, 12>, -16450, 16385>,
                 aimed<base_beside_one<long double, 10, 64>, -16450, 16385>,
                 Region(integer_power<-100, 100>).rounded_once(),
                 Region(integer_power<16350, 16420>).rounded_once(),
                 Region(integer_power<-16480, -16350>).rounded_once(),
                 Region(short_power<long double, 120, -200, 200>).rounded_once(),
                 Region(short_power<long double, 120, 16300, 16400>).rounded_once(),
                 Region(short_power<long double, 120, -16460, -16300>).rounded_once()},
     .bound = 0.51,
     .directed_bound = 1.6,
     .timed = {everyday_base, everyday_exponent},
     .exact = {power_of_two<long double, -16445, 16383>, power_of_two<long double, -16445, -16300>,
               power_of_two<long double, 16300, 16383>}},
    {.name = "powr",
     .signature = signature<double(double, double)>(),
     .reference = power_of_positive,
     .regions = {everyday, anything, small_exponents, aimed<normal_base<double>, -1022, 1024>,
                 aimed<normal_base<double>, 998, 1025>, aimed<normal_base<double>, -1090, -998>,
                 aimed<subnormal_base<double>, -1090, 1025>,
                 Region(aimed<base_beside_one<double, 1, 53>, 1000, 1025>).allowing(0.6),
                 Region(aimed<base_beside_one<double, 1, 53>, -1000, 1000>).allowing(1.3),
                 Region(aimed<base_beside_one<double, 10, 12>, -1000, 1000>).allowing(1.3)},
     .bound = 0.52,
     .directed_bound = 2.01,
     .timed = {everyday_base, everyday_exponent}},
    {.name = "powrf",
     .signature = signature<float(float, float)>(),
     .reference = power_of_positive,
     .regions = {everyday, anything, small_exponents, aimed<normal_base<float>, -126, 128>,
                 aimed<normal_base<float>, 126, 152>, aimed<normal_base<float>, -162, -124>,
                 Region(aimed<base_beside_one<float, 1, 24>, -152, 129>).allowing(0.95),
                 // Its roundings in the caller's direction add up most where the power nears
                 // 2^128: draws of 10^8 there reach 16.5 ulps.
                 Region(aimed<subnormal_base<float>, -162, 129>).allowing(1.6, "", 17.5)},
     .bound = 0.7,
     .directed_bound = 14,  // for subnormal bases; below 2 for others
     .timed = {everyday_base, everyday_exponent}},
};

}  // namespace
}  // namespace vorn::test
