// The steps that the float logarithms share. They work in double, where t = r * m - 1 is exact and
// a cubic is enough, and round once at the end.
#pragma once

#include "explog/log/log_tables.h"
#include "explog/log/reduction.h"
#include "explog/log/screen.h"
#include "explog/log/tables.h"

namespace vorn::explog {

inline constexpr double nearest_ln2 = 0x1.62e42fefa39efp-1;

// The baseline scheme: the shared tables, and a series in x - 1 where their terms would cancel.

struct TableReduction {
  double t;
  double ln_of_inverse;  // -ln r
};

template <fp::Sse T>
VORN_INLINE TableReduction reduce_by_table(T x) {
  const unsigned row = row_of_256(x);
  const double r = __libm_rcp_table_256[row];
  return {significand(x) * r - 1, __libm_logf_table_256[row]};
}

// ln(1 + t) for -2^-6 <= t < 2^-5
VORN_INLINE double baseline_ln_near_one(double t) {
  constexpr double c2 = -0x1.ffffffffe7cd8p-2;
  constexpr double c3 = 0x1.555555607defbp-2;
  constexpr double c4 = -0x1.0000131103c07p-2;
  constexpr double c5 = 0x1.999822c96ef82p-3;
  constexpr double c6 = -0x1.4ea033ecbaf05p-3;
  const double t2 = t * t;
  return (((c6 * t2 + c4) * t2 + (c5 * t2 + c3) * t) + c2) * t2 + t;
}

VORN_INLINE double baseline_ln(int e, TableReduction reduced) {
  constexpr double c2 = -0x1.00001e7362febp-1;
  constexpr double c3 = 0x1.5555a6890dd1p-2;
  const auto [t, ln_of_inverse] = reduced;
  return ((c3 * t + c2) * t * t + t) + (e * nearest_ln2 + ln_of_inverse);
}

// The logarithm of 1 + t in another base. Both series start with the term in t.
struct BaselineSeries {
  double near_one[6];  // for |t| <= 2^-7
  double reduced[3];
};

VORN_INLINE bool is_near_one(float x) { return fp::positive_in<1 - 0x1p-7, 1 + 0x1p-7>(x); }

VORN_INLINE double baseline_near_one(float x, const BaselineSeries& series) {
  const double t = x - 1;
  const double t2 = t * t;
  return fp::horner_strided<1, 2>(t2, series.near_one) * t2 +
         fp::horner_strided<0, 2>(t2, series.near_one) * t;
}

VORN_INLINE double baseline_of_significand(float x, const BaselineSeries& series) {
  const auto [t, ln_of_inverse] = reduce_by_table(x);
  const auto& [c1, c2, c3] = series.reduced;
  return (c3 * t + c2) * t * t + (t + ln_of_inverse) * c1;
}

// The scheme of the _e7 forms, with r from the processor's estimate.

// ln x = e * ln 2 - ln r + linear + curvature
struct EstimateTerms {
  double e;
  unsigned row;
  double linear;
  double curvature;
};

// Arguments outside [2^-126, 2^126) are scaled by 2^64 or 2^-64. The logarithm of that factor is
// the `offset`, which joins the linear term.
inline constexpr float estimate_limit = 0x1p126f;
inline constexpr double ln_of_2_to_64 = 64 * nearest_ln2;

VORN_INLINE EstimateTerms estimate_terms(int e, unsigned row, double t, double offset) {
  constexpr double c2 = -0x1.0000141ffcb1p-1;
  constexpr double c3 = 0x1.5555555555555p-2;
  return {static_cast<double>(e), row, offset + t, t * t * (c2 + t * c3)};
}

VORN_INLINE double estimate_ln(const EstimateTerms& terms) {
  return ((terms.linear + float_ln_grid[terms.row]) + terms.e * nearest_ln2) + terms.curvature;
}

// `sum` makes the logarithm of the terms.
template <auto sum, LogErrors errors>
VORN_INLINE float log_by_estimate(float x) {
  double offset = 0;
  if (!fp::positive_in<fp::min_normal<float>, estimate_limit>(x) || is_one(x)) [[unlikely]] {
    const bool huge = fp::positive_in<estimate_limit, fp::infinity<float>>(x);
    if (!huge && (!is_positive_subnormal(x) || x == 0)) return log_rare<errors>(x);
    x *= huge ? 0x1p-64f : 0x1p64f;
    offset = huge ? ln_of_2_to_64 : -ln_of_2_to_64;
  }
  const auto [r, row] = grid_point<8>(x);
  const double t = significand(x) * r - 1;
  return static_cast<float>(sum(estimate_terms(fp::exponent(x), row, t, offset)));
}

// For the AVX forms: c[0] + c[1] * t + c[2] * t^2 + c[3] * t^3.
VORN_INLINE double fused_cubic(double t, const double (&c)[4]) {
  return fp::fma(fp::fma(c[3], t, c[2]), t * t, fp::fma(c[1], t, c[0]));
}

}  // namespace vorn::explog
