#include "support/registry.h"

namespace vorn::test {
namespace {

Reals sinh_and_cosh(const Reals& x) { return {compute(mpfr_sinh, x[0]), compute(mpfr_cosh, x[0])}; }

// Everyday arguments, every binade up to `limit`, and both signs of each band's edge.
std::vector<Region> regions_with(double limit, std::initializer_list<long double> edges) {
  std::vector<Region> regions = {uniform(-10, 10), uniform(-1, 1), uniform(-limit, limit),
                                 signed_binades(0, 8 * limit), signed_binades(0x1p-40, limit)};
  for (const long double edge : edges) {
    regions.emplace_back(beside(edge));
    regions.emplace_back(beside(-edge));
  }
  return regions;
}

// x where cosh x and sinh x lie up to 2% below a power of two from 4 to 2^1023, at the top of a
// binade of the result.
Reals below_power_of_two(Random& random) {
  const Real edge = compute(mpfr_acosh, scaled(1, random.between(2, 1023)));
  const Real x = edge - Real(0.02) * random.fraction();
  return {random.coin() ? x : -x};
}

const auto double_regions =
    joined(regions_with(770, {0x1p-57, 0x1p-32, 0x1p-26, 0.01, 0x1p-6, 0.02, 0.125, 0.359375,
                              22.8738556, 384, 640, 710.4758600739439}),
           {Region(below_power_of_two).sampled(5000)});
const auto float_regions =
    regions_with(97, {0x1p-27, 0x1p-13, 0x1p-4, 0.125, 0.359375, 0.5, 32, 48, 89.41598510742188});
const auto extended_regions =
    regions_with(11400, {0x1p-75, 0x1p-18, 0x1p-17, 0x1p-11, 0x1p-10, 0x1p-5, 0.5,
                         26.1663060661379354L, 11357.2165534747038942L});

// A power of two of either sign from 2^-126 to 2^-13, which tanh and asinh lie just inside.
Reals tiny_power_of_two(Random& random) {
  const Real x = scaled(1, random.between(-126, -13));
  return {random.coin() ? x : -x};
}

std::vector<Region> with_tiny_powers_of_two(std::vector<Region> regions) {
  regions.emplace_back(tiny_power_of_two);
  return regions;
}

// Either sign of an argument beside `edge`, drawn as `beside` draws it.
template <class T>
Real signed_beside(Random& random, const Real& edge) {
  const Real x = beside(edge).draw(random, kind_of<T>);
  return random.coin() ? x : -x;
}

// Beside an edge between the polynomial pieces of tanh's fused form, one for each half binade
// from 1/8 to 24, other than the ends of the piece from 1 to 1.5: 2^(k/2 - 3) or 1.5 times that.
Reals beside_tanh_piece(Random& random) {
  int64_t k = random.between(0, 13);
  k += k >= 6 ? 2 : 0;
  return {signed_beside<double>(random, scaled(k % 2 ? 3 : 2, k / 2 - 4))};
}

// Beside either end of that piece, of either sign.
Reals beside_widest_tanh_piece(Random& random) {
  return {signed_beside<double>(random, random.coin() ? 1 : 1.5)};
}

// Beside an edge between the pieces of tanhf's fused form, one for each quarter binade from 1/8
// to 10: (1 + q/4) 2^(b - 3).
Reals beside_tanhf_piece(Random& random) {
  const int64_t k = random.between(0, 25);
  return {signed_beside<float>(random, scaled(4 + k % 4, k / 4 - 5))};
}

// The inverses: everyday arguments, every binade of the domain, and both sides of each edge.
std::vector<Region> inverse_regions(std::initializer_list<Range> ranges,
                                    std::initializer_list<long double> edges) {
  std::vector<Region> regions(ranges.begin(), ranges.end());
  for (const long double edge : edges) regions.emplace_back(beside(edge));
  return regions;
}

const Rows rows = {
    {.name = "sinh",
     .signature = signature<double(double)>(),
     .reference = mpfr_sinh,
     .regions = double_regions,
     .bound = 0.52,
     .directed_bound = 1.4,
     .variant_bounds = {{"ex bwr", 0.505, 1.01}}},
    {.name = "sinhf",
     .signature = signature<float(float)>(),
     .reference = mpfr_sinh,
     .regions = float_regions,
     .bound = 0.54,
     .directed_bound = 1.2},
    {.name = "sinhl",
     .signature = signature<long double(long double)>(),
     .reference = mpfr_sinh,
     .regions = extended_regions,
     .bound = 0.505,
     .directed_bound = 1.01},
    {.name = "cosh",
     .signature = signature<double(double)>(),
     .reference = mpfr_cosh,
     .regions = double_regions,
     .bound = 0.51,
     .directed_bound = 1.4,
     // The complete form adds e^r - 1, with |r| up to ln2/256, to the table's node after some six
     // roundings of relative size 2^-53, each of up to 2^-8.5 ulp. 0.5115 ulp was measured in the
     // bulk, and 0.5153 where the result lies just below a power of two, where its ulp is the
     // smallest beside it. The fused form hands it every |x| from 640 on, whose one exponential
     // reaches 0.5124 there.
     .variant_bounds = {{"e7", 0.517, 1.4}, {"l9", 0.514, 1.4}}},
    {.name = "coshf",
     .signature = signature<float(float)>(),
     .reference = mpfr_cosh,
     .regions = float_regions,
     .bound = 0.51,
     .directed_bound = 1.2},
    {.name = "coshl",
     .signature = signature<long double(long double)>(),
     .reference = mpfr_cosh,
     .regions = extended_regions,
     .bound = 0.505,
     .directed_bound = 1.01},
    {.name = "sinhcosh",
     .signature = signature<void(double, double*, double*)>(),
     .reference = sinh_and_cosh,
     .regions = double_regions,
     .bound = 0.59,
     .directed_bound = 1.4,
     .variant_bounds = {{"ex bwr", 0.505, 1.01}}},
    {.name = "sinhcoshf",
     .signature = signature<void(float, float*, float*)>(),
     .reference = sinh_and_cosh,
     .regions = float_regions,
     .bound = 0.6,
     .directed_bound = 1.2},
    {.name = "sinhcoshl",
     .signature = signature<void(long double, long double*, long double*)>(),
     .reference = sinh_and_cosh,
     .regions = extended_regions,
     .bound = 0.505,
     .directed_bound = 1.01},
    {.name = "tanh",
     .signature = signature<double(double)>(),
     .reference = mpfr_tanh,
     .regions = joined(
         regions_with(34, {0x1p-64, 0x1p-57, 0.02, 0x1p-4, 0.1875, 0.25, 0.5, 5.1, 19.0615387, 24}),
         // The fused form rounds each piece's polynomial beyond the slope without keeping the
         // errors, which the piece from 1 to 1.5 multiplies by |t| up to 1/4: at its ends they add
         // up to 0.058 ulp to nearest and twice that directed. The path was measured at 0.552
         // beside 1 to nearest and at 1.063 beside 1.5 directed.
         {Region(beside_widest_tanh_piece).allowing(0.56, "l9", 1.07).sampled(5000),
          Region(beside_tanh_piece).sampled(5000)}),
     .bound = 0.55,
     .directed_bound = 1.06,
     .range = {-1, 1}},
    {.name = "tanhf",
     .signature = signature<float(float)>(),
     .reference = mpfr_tanh,
     .regions = joined(with_tiny_powers_of_two(
                           regions_with(21, {0x1p-27, 0x1p-13, 0x1p-4, 0.125, 0.25, 1, 8, 10, 16})),
                       {Region(beside_tanhf_piece).sampled(5000)}),
     .bound = 0.52,
     .directed_bound = 1.02,
     .range = {-1, 1}},
    {.name = "tanhl",
     .signature = signature<long double(long double)>(),
     .reference = mpfr_tanh,
     .regions = regions_with(34, {0x1p-75, 0x1p-18, 0x1p-12, 0x1p-7, 0.5, 4.7, 32}),
     .bound = 0.505,
     .directed_bound = 1.01,
     .range = {-1, 1}},
    {.name = "asinh",
     .signature = signature<double(double)>(),
     .reference = mpfr_asinh,
     .regions =
         inverse_regions({uniform(-10, 10), signed_binades(0x1p-1074L, 0x1p1024L)},
                         {0x1p-57, -0x1.1p-57, 0x1p-4, -0x1.1p-4, 4.75, -5, 0x1p28, -0x1p28}),
     .bound = 0.51,
     .directed_bound = 1.01},
    {.name = "asinhf",
     .signature = signature<float(float)>(),
     .reference = mpfr_asinh,
     .regions = with_tiny_powers_of_two(
         inverse_regions({uniform(-10, 10), signed_binades(0x1p-149L, 0x1p128L)},
                         {0x1p-27, -0x1p-18, 0x1p-14, -0x1p-14, 0.5, -0.5, 65536, -65536})),
     .bound = 0.505,
     .directed_bound = 1.005,
     // The window of the fused forms reaches down to 2^-14, where ln S cancels.
     .variant_bounds = {{"l9 z0", 0.53, 1.03}}},
    {.name = "acosh",
     .signature = signature<double(double)>(),
     .reference = mpfr_acosh,
     .regions = inverse_regions({uniform(1, 20), uniform(1, 1.01), binades(1, 0x1p1024L)},
                                {1.005859375, 4.75, 5, 0x1p28}),
     .bound = 0.51,
     .directed_bound = 1.01,
     .timed = {uniform(1, 20)}},
    {.name = "acoshf",
     .signature = signature<float(float)>(),
     .reference = mpfr_acosh,
     .regions =
         inverse_regions({uniform(1, 20), uniform(1, 1.01), binades(1, 0x1p128L)}, {1.5, 65536}),
     .bound = 0.505,
     .directed_bound = 1.005,
     .timed = {uniform(1, 20)}},
    {.name = "atanh",
     .signature = signature<double(double)>(),
     .reference = mpfr_atanh,
     .regions =
         inverse_regions({uniform(-1, 1), signed_binades(0x1p-1074L, 1)},
                         {0x1p-57, -0x1p-57, 0x1p-28, -0x1p-28, 0x1p-4, -0x1p-4, 0.5, 1, -1}),
     .bound = 0.54,
     .directed_bound = 1.07,
     .timed = {uniform(-1, 1)}},
    {.name = "atanhf",
     .signature = signature<float(float)>(),
     .reference = mpfr_atanh,
     .regions = inverse_regions({uniform(-1, 1), signed_binades(0x1p-149L, 1)},
                                {0x1p-27, -0x1p-27, 0x1p-12, -0x1p-12, 0.5, -0.5, 1, -1}),
     .bound = 0.51,
     .directed_bound = 1.01,
     .timed = {uniform(-1, 1)}},
    {.name = "asinhl",
     .signature = signature<long double(long double)>(),
     .reference = mpfr_asinh,
     .regions = inverse_regions(
         {uniform(-10, 10), signed_binades(0x1p-16445L, 0x1.fffffffffffffffep16383L)},
         {0x1p-75L, -0x1p-18L, 0x1p-12L, -0x1p-7L, 0.5, -32, 2048, -0x1p18L, 0x1p38L}),
     .bound = 0.505,
     .directed_bound = 1.01},
    {.name = "acoshl",
     .signature = signature<long double(long double)>(),
     .reference = mpfr_acosh,
     .regions = inverse_regions(
         {uniform(1, 20), uniform(1, 1.01), binades(1, 0x1.fffffffffffffffep16383L)},
         {1 + 0x1p-9L, 1.25, 32, 2048, 0x1p18L, 0x1p34L}),
     .bound = 0.505,
     .directed_bound = 1.01,
     .timed = {uniform(1, 20)}},
    {.name = "atanhl",
     .signature = signature<long double(long double)>(),
     .reference = mpfr_atanh,
     .regions = inverse_regions({uniform(-1, 1), signed_binades(0x1p-16445L, 1)},
                                {0x1p-75L, -0x1p-18L, 0x1p-12L, -0x1p-7L, 0.25, -0.25, 1, -1}),
     .bound = 0.505,
     .directed_bound = 1.01,
     .timed = {uniform(-1, 1)}},
};

}  // namespace
}  // namespace vorn::test
