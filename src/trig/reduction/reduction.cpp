// The exported reductions. Two of them give the remainder as a single double, and so can do with
// less than the compensated sums of chunks.h.
#include "trig/reduction/reduction.h"

#include <algorithm>

#include "trig/reduction/octants.h"
#include "trig/reduction/quadrants.h"

namespace vorn::trig {
namespace {

constexpr double quarter_pi = 0x1.921fb54442d18p-1;

// x >= 2^29. The errors of the sums that hold the integer part are kept. After that, a partial sum
// is rounded only if it is large against the products still to come.
Reduced<double> reduce_huge(double x, int offset) {
  const int excess = std::max(fp::exponent(x) - 29, 0);
  ChunkProducts products = products_from(&four_over_pi_by_25[excess / 25], x);
  double leading = 0;
  if (excess % 25 >= 17) {
    const auto [sum, error] = fp::two_sum(products.low(0), products.high(0));
    leading = fp::split_by_clearing<20>(sum).lo + error;  // less a multiple of 8
    ++products.chunks;
  }

  const auto first = fp::two_sum(products.low(0), products.high(0));
  const auto [sum, sum_error] = fp::two_sum(first.hi, leading);
  const double error = first.lo + sum_error;
  const int64_t whole = whole_part(sum + (error + (products.low(1) + products.high(1))));
  const int count = count_from(whole, offset);

  double rest = ((sum - static_cast<double>(whole)) + error) - (count & 1);
  for (int i = 1; i <= 6; ++i) rest = (rest + products.high(i)) + products.low(i);
  return {count, rest * quarter_pi};
}

// 0 <= x < 2^23
Reduced<double> reduce_moderate(float x) {
  constexpr double quarter_pi_hi = 0x1.921fb54p-1;  // of 27 bits: its product with n is exact
  constexpr double quarter_pi_lo = 0x1.10b4611a62633p-31;
  const double a = x;
  const int count = static_cast<int>(a * double_radian_octant.reciprocal);
  const double n = count + (count & 1);
  return {count, (a - n * quarter_pi_hi) - n * quarter_pi_lo};
}

// x >= 2^23. A float is short enough to multiply the chunks of 28 bits without being split.
Reduced<double> reduce_huge(float x) {
  const int excess = fp::exponent(x) + 3;
  const double* chunks = &four_over_pi_by_28[excess / 28];
  const double a = x;
  double leading = a * chunks[0];
  if (excess % 28 >= 19) leading = fp::split_by_clearing<32>(leading).lo;  // less a multiple of 8

  const int64_t whole = whole_part(leading + a * chunks[1]);
  double rest = (leading - static_cast<double>(whole)) - static_cast<double>(whole & 1);
  for (int i = 1; i <= 3; ++i) rest += a * chunks[i];
  return {count_from(whole, 0), rest * quarter_pi};
}

}  // namespace

VORN_EXPORT int __libm_reduce_pio2d(double out[2], double x) {
  return store(out, reduce_by_quadrants<double_radian_octant>(x));
}

VORN_EXPORT int __libm_reduce_pi04d(double* remainder, int octant_offset, double x) {
  const auto [count, rest] = reduce_huge(x, octant_offset);
  *remainder = rest;
  return count;
}

VORN_EXPORT int __libm_reduce_pi04f(double* remainder, float x) {
  const auto [count, rest] = fp::magnitude_below<0x1p23>(x) ? reduce_moderate(x) : reduce_huge(x);
  *remainder = rest;
  return count_from(count, 1) & 7;
}

VORN_EXPORT int __libm_reduce_pi04l(long double x, int octant_offset, double out[2]) {
  return store(out, reduce_by_octants<extended_radian_octant>(x, octant_offset));
}

}  // namespace vorn::trig
