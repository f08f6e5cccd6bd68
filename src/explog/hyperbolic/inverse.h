// The steps that asinh, acosh and atanh share. Each forms a value S, known to more than working
// precision as a head and a tail, and ends in ln S:
//
//   ln(2^k * m) = k * ln 2 - ln r + ln(1 + t), where t = r * m - 1 and r is close to 1/m.
//
// The double forms take r from the shared table of 256 rows, or from the processor's estimate
// rounded to 7 bits with -ln r from a table of 129 rows; the float forms from the table, in double.
#pragma once

#include "explog/hyperbolic/log1p_tables.h"
#include "explog/hyperbolic/range.h"
#include "explog/log/double_schemes.h"
#include "explog/log/float_schemes.h"
#include "explog/log/pair_log.h"
#include "frame/report.h"

namespace vorn::explog::hyperbolic {

// Double forms

// 2^k * (m.hi + m.lo), where m.hi has at most 21 bits and the row is that of m's leading bits.
struct Scaled {
  fp::Pair<double> m;
  int k;
  unsigned row;
};

// hi + lo, for 1 < hi + lo < 2^1000. The head of the sum is cut to 21 bits, and so the tail
// carries what the rounded sum lost.
VORN_INLINE Scaled scaled(double hi, double lo) {
  const double sum = lo + hi;
  const double head = fp::clear_low_bits<32>(sum);
  const double tail = lo + (hi - head);
  const int k = fp::exponent(head);
  const double inverse_scale = fp::pow2(-k);  // exact
  return {{head * inverse_scale, tail * inverse_scale}, k, row_of_256(sum)};
}

// 2a, for a large a whose square would not count beside 1.
VORN_INLINE Scaled twice(double a) {
  return {fp::split_by_clearing<32>(significand(a)), fp::exponent(a) + 1, row_of_256(a)};
}

// The baseline forms sum the curvature of ln(1 + t) in two halves; the SSE2 forms by Horner's rule.
enum class Curvature { split, horner };

// ln(1 + t) - t in two halves, the odd one scaled by t^2 before t, as the baseline forms round it.
VORN_INLINE double split_curvature(double t) {
  const double t2 = t * t;
  return fp::horner_strided<0, 2>(t2, pair_log_series) * t2 +
         (fp::horner_strided<1, 2>(t2, pair_log_series) * t2) * t;
}

// ln S as a head, which is exact, and a tail.
template <Curvature form>
VORN_INLINE fp::Pair<double> log_of(const Scaled& s) {
  const fp::Pair<double> t = pair_log_reduce(s.m, s.row);
  const double u = t.hi + t.lo;
  const double curvature =
      form == Curvature::split ? split_curvature(u) : u * u * fp::horner(u, pair_log_series);
  return pair_log_sum(s.k, s.row, t, curvature);
}

template <Curvature form>
VORN_INLINE double rounded_log(const Scaled& s) {
  const auto [hi, lo] = log_of<form>(s);
  return lo + hi;
}

// sqrt(q + w) as a head of 21 bits and a tail, after one step of Newton's method, where q + w is
// near its exact value.
VORN_INLINE fp::Pair<double> refined_root(double q, double w) {
  const double root = fp::sqrt(q + w);
  const auto [hi, lo] = fp::split_by_clearing<32>(root);
  return {hi, 0.5 * (lo + (((q - hi * hi) - hi * lo) + w) / (hi + lo))};
}

// sqrt(radicand + radicand_lo) - root, where root is the rounded square root of the radicand. The
// processor's estimate of the inverse root only scales a correction below an ulp of the root.
VORN_INLINE VORN_AVX double root_correction(double radicand, double radicand_lo, double root) {
  const double error = radicand_lo + fp::fma(-root, root, radicand);  // the product is exact
  const double inverse = fp::reciprocal_sqrt_estimate(static_cast<float>(radicand));
  return (0.5 * error) * inverse;
}

// ln(s + s_lo) for 1 < s < 2^30, where s = 2^(n - 1) * (m + m_lo) with m in [1, 2) and c is the
// processor's estimate of 1/m on a grid of 2^-7, so that 2c = 1 + j/128 below 1 and
//
//   ln s = n * ln 2 + log1p_tbl[j] + ln(1 + r), where r = c * (m + m_lo) - 1.
//
// c * m - 1 is exact, and the rounding error of its sum with the head of n * ln 2 plus the row
// goes into the tail.
template <const fp::Pair<double>& ln2>
VORN_INLINE VORN_AVX double fused_log(double s, double s_lo) {
  const int e = fp::exponent(s);
  const double n = e + 1;
  const double m = significand(s);
  const double m_lo = s_lo * fp::pow2(-e);
  const auto [c, j] = grid_point<7>(s);
  const double r_hi = fp::fma(c, m, -1.0);
  const double r = fp::fma(c, m_lo, r_hi);

  const auto& [row_hi, row_lo] = log1p_tbl[j];
  const double head = fp::fma(n, ln2.hi, row_hi);
  const double low = fp::fma(n, ln2.lo, row_lo);
  const auto [sum, sum_error] = fp::fast_two_sum(head, r_hi);
  const double tail = avx_tail<MulAdd::fused>(fp::fma(c, m_lo, low), r, r * r, avx_ln_series);
  return sum + (tail + sum_error);
}

// Float forms, in double

// ln y for a y of at least 1/2, by the shared tables and a cubic, whose last step is fused; asinhf
// fuses its first step too.
template <MulAdd first_step>
VORN_INLINE VORN_AVX double fused_ln(double y) {
  constexpr double c2 = -0x1.00001e7362febp-1;
  constexpr double c3 = 0x1.5555a6890dd1p-2;
  const unsigned row = row_of_256(y);
  const double t = fp::fma(significand(y), __libm_double_rcp_table_256[row], -1.0);
  const double series = fp::fma(mul_add<first_step>(t, c3, c2), t * t, t);
  return series + fp::fma(fp::exponent(y), nearest_ln2, __libm_logf_table_256[row]);
}

}  // namespace vorn::explog::hyperbolic
