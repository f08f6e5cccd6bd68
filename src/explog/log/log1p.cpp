// ln(1 + x). The sum 1 + x loses the low bits of x, so each form takes a series in x itself near
// zero, and elsewhere carries the lost bits into the reduced argument t of the logarithm.
#include <vorn/exp_log.h>

#include "explog/log/double_schemes.h"
#include "explog/log/pair_log.h"
#include "explog/log/screen.h"
#include "explog/slivers.h"

namespace vorn::explog {
namespace {

using Pair = fp::Pair<double>;

// x - x^2/2 + x^3/3 for |x| < 2^-43, as a pair to nearest, rounded once in the caller's direction:
// for a directed rounding, where the value may lie just inside a power of two closer than the
// series' rounding errors reach, as at x = 2^-k + 2^-2k-1, where it is 2^-k - 2^-3k/6. The square
// and the first sum are exact, the tail lies within half an ulp of the head and errs by less than
// 2^-100 of x, and the terms beyond it are below 2^-170 of x: a number between the value and the
// pair would lie within that of it, and only hi and its neighbours lie so near.
VORN_INLINE Pair beside_power_pair(double x) {
  const auto [square, square_error] = fp::two_product(x, x);
  const auto [hi, lo] = fp::two_sum(x, -0.5 * square);
  return {hi, lo + (x * square * 0x1.5555555555555p-2 - 0.5 * square_error)};
}

VORN_RARE double log1p_beside_power(double x) {
  const auto [hi, lo] = fp::in_nearest<beside_power_pair>(x);
  return hi + lo;
}

// The baseline form: the shared tables, and three series for ever smaller arguments.

VORN_INLINE double from_reduced(int e, unsigned row, Pair t) {
  const auto [hi, lo] = pair_log_sum(e, row, t, pair_log_curvature(t.hi + t.lo));
  return hi + lo;
}

// x >= 2^55, where the 1 does not count.
double log1p_huge(double x) {
  const unsigned row = row_of_256(x);
  const Pair t = pair_log_reduce(fp::split_by_clearing<32>(significand(x)), row);
  return from_reduced(fp::exponent(x), row, t);
}

// The rounded sum only chooses the row: t = x * r + (r - 1), with 2^-e folded into r.
VORN_INLINE double log1p_by_table(double x) {
  const double y = 1 + x;
  const int e = fp::exponent(y);
  const unsigned row = row_of_256(y);
  const double r = __libm_rcp_table_256[row] * fp::pow2(-e);
  const auto [x_hi, x_lo] = fp::split_by_clearing<32>(x);
  const double rough = x_hi * r + (r - 1);
  const double t_hi = ((rough + x_lo * r) + 0x1p32) - 0x1p32;
  return from_reduced(e, row, {t_hi, x_lo * r + (rough - t_hi)});
}

// About 21 leading bits.
VORN_INLINE double short_head(double x) { return (0x1p32 + 1) * x - 0x1p32 * x; }

// x + x^2 * factor for 2^-6 <= |x| < 0.0713, with both x^2 and the factor as head and tail.
double log1p_of_degree_14(double x) {
  constexpr double third_hi = 0x1.55555p-2;
  constexpr double c[] = {0x1.5555555453a31p-24, -0x1.ffffffffffffep-3, 0x1.9999999999fc9p-3,
                          -0x1.55555555565f1p-3, 0x1.24924922ca0f5p-3,  -0x1.fffffff91931ep-4,
                          0x1.c71c7998fe202p-4,  -0x1.9999a57df52ccp-4, 0x1.74544a220006fp-4,
                          -0x1.554a46fbcec87p-4, 0x1.3ffb2ac7a39a4p-4,  -0x1.29d524f0060ep-4};
  const double x2 = x * x;
  const double x_hi = short_head(x);
  const double x_lo = x - x_hi;

  const double series = x2 * fp::horner_strided<1, 2>(x2, c) + x * fp::horner_strided<0, 2>(x2, c);
  const double factor_rest = series + third_hi * x_lo;
  const double factor_lead = third_hi * x_hi - 0.5;
  const double factor_hi = short_head(factor_rest + factor_lead);
  const double factor_lo = factor_rest + (factor_lead - factor_hi);

  const double cross = x_hi * x_lo + x * x_lo;
  const double square_hi = short_head(cross + x_hi * x_hi);
  const double square_lo = (x_hi * x_hi - square_hi) + cross;
  return ((square_lo * factor_hi + factor_lo * x2) + x_lo) + (square_hi * factor_hi + x_hi);
}

// 2^-13 <= |x| < 2^-6, with x^2 as head and tail.
double log1p_of_degree_10(double x) {
  constexpr double c[] = {0x1.5555555555555p-2,  -0x1.ffffffffffffcp-3, 0x1.99999999a2b21p-3,
                          -0x1.5555555566ad6p-3, 0x1.2492478d1d116p-3,  -0x1.fffffb94b8a57p-4,
                          0x1.c756a566ce20dp-4,  -0x1.99d9a03a0403ep-4};
  const double x2 = x * x;
  const double series = x * fp::horner_strided<0, 2>(x2, c) + x2 * fp::horner_strided<1, 2>(x2, c);
  const auto [x_hi, x_lo] = fp::split_by_clearing<32>(x);
  const auto [square_hi, square_rest] = fp::split_by_clearing<32>(x_hi * x_hi);
  const double square_lo = square_rest + (x_hi * x_lo + x * x_lo);
  return (x_hi - 0.5 * square_hi) + ((x_lo + series * x2) - 0.5 * square_lo);
}

// 2^-57 <= |x| < 2^-13
double log1p_of_degree_5(double x) {
  constexpr double c[] = {-0.5, 0x1.5555555555555p-2, -0x1.0000003555556p-2, 0x1.99999a199b4b4p-3};
  const double x2 = x * x;
  return (fp::horner_strided<1, 2>(x2, c) * x2 + fp::horner_strided<0, 2>(x2, c) * x) * x + x;
}

VORN_INLINE double log1p_baseline(double x) {
  if (!fp::is_finite(x) || fp::bits(x) >= fp::bits(-1.0)) [[unlikely]]
    return log1p_rare(x);
  if (fp::magnitude_in<0x1.24p-4, 0x1p55>(x)) return log1p_by_table(x);
  if (!fp::magnitude_below<0x1p55>(x)) return log1p_huge(x);
  if (!fp::magnitude_below<0x1p-6>(x)) return log1p_of_degree_14(x);
  if (!fp::magnitude_below<0x1p-13>(x)) return log1p_of_degree_10(x);
  if (!fp::magnitude_below<0x1p-57>(x)) {
    if (fp::magnitude_below<0x1p-43>(x) && fp::is_directed()) [[unlikely]]
      return log1p_beside_power(x);
    return log1p_of_degree_5(x);
  }
  return lowered(x);
}

// The SSE2 scheme of log, applied to the rounded sum and its error.

// |x| < 2^-7
VORN_INLINE double log1p_taylor(double x) {
  if (fp::magnitude_below<0x1p-54>(x)) return lowered(x);
  if (fp::magnitude_below<0x1p-43>(x) && fp::is_directed()) [[unlikely]]
    return log1p_beside_power(x);
  const double x3 = x * x * x;
  const double far_terms = fp::horner(x, -0x1.5555555555555p-3, 0x1.2492492492492p-3, -0.125);
  const double near_terms = fp::horner(x, 0x1.5555555555555p-2, -0.25, 0x1.999999999999ap-3);
  return x + ((far_terms * (x3 * x3) + near_terms * x3) + -0.5 * x * x);
}

VORN_INLINE double log1p_sse2(double x) {
  const double y = one_plus(x);
  if (!fp::positive_in<fp::min_normal<double>, fp::infinity<double>>(y)) [[unlikely]]
    return log1p_rare(x);
  if (fp::magnitude_below<0x1p-7>(x)) return log1p_taylor(x);

  const int e = fp::exponent(y);
  const auto [point, rough_t] = sse2_reduce(y);
  const double lost = (x + (1 - y)) * fp::pow2(1 - e);  // 2^-e itself can be subnormal
  const auto [t, t_error] = fp::fast_two_sum(rough_t, lost * (0.5 * point.r));

  const auto& ln_of_inverse = sse2_ln_grid[point.row];
  const auto [head, error] = fp::fast_two_sum(ln_of_inverse.hi + e * ln2_in_42_bits.hi, t);
  const double low = (error - t_error * t) + ((e * ln2_in_42_bits.lo + t_error) + ln_of_inverse.lo);
  return sse2_sum(head, low, t, sse2_ln_series);
}

// The AVX scheme of log, likewise.

template <MulAdd mode>
VORN_INLINE double log1p_avx(double x) {
  const double y = one_plus(x);
  if (fp::positive_in<1 - 0x1p-21, 1 + 0x1p-20>(y)) {
    if (fp::magnitude_below<0x1p-64>(x)) return lowered(x);
    if (fp::magnitude_below<0x1p-43>(x) && fp::is_directed()) [[unlikely]]
      return log1p_beside_power(x);
    return mul_add<mode>(x, mul_add<mode>(avx_ln_series[1], x, avx_ln_series[0]) * x, x);
  }
  if (!fp::positive_in<fp::min_normal<double>, 0x1p1022>(y)) [[unlikely]]
    return fp::is_finite(x) && x > 0 ? corrected_log<mode>(x, 0) : log1p_rare(x);

  const double lost = fp::minimum(x, 1.0) - (y - fp::maximum(x, 1.0));
  return corrected_log<mode>(y, lost * fp::pow2(-fp::exponent(y)));
}

}  // namespace

VORN_EXPORT double __libm_log1p_ex(double x) { return log1p_baseline(x); }
VORN_ALIAS(__bwr_log1p, __libm_log1p_ex);
VORN_EXPORT double __libm_log1p_e7(double x) { return log1p_sse2(x); }
VORN_EXPORT VORN_AVX double __libm_log1p_l9(double x) { return log1p_avx<MulAdd::fused>(x); }
VORN_EXPORT VORN_AVX double __libm_log1p_z0(double x) { return log1p_avx<MulAdd::separate>(x); }

}  // namespace vorn::explog
