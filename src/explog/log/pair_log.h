// The logarithm of a double that is known to more than working precision, by the shared tables:
//
//   ln(2^e * m) = e * ln 2 - ln r + ln(1 + t), where t = r * m - 1 and |t| < 0.00212.
//
// It is the last step of log1p and of the inverse hyperbolic functions.
#pragma once

#include "explog/log/tables.h"
#include "fp/fp.h"

namespace vorn::explog {

// t, for an m.hi of at most 42 bits. The head is exact.
VORN_INLINE fp::Pair<double> pair_log_reduce(fp::Pair<double> m, unsigned row) {
  const double r = __libm_rcp_table_256[row];
  return {m.hi * r - 1, m.lo * r};
}

// The coefficients of t^2 to t^6 in ln(1 + t).
inline constexpr double pair_log_series[] = {-0.5, 0x1.555555554d0dfp-2, -0x1.ffffffffe169dp-3,
                                             0x1.999a24cdb6abcp-3, -0x1.5555f7bd1fcd4p-3};

// ln(1 + t) - t
VORN_INLINE double pair_log_curvature(double t) {
  const double t2 = t * t;
  return fp::horner_strided<0, 2>(t2, pair_log_series) * t2 +
         (fp::horner_strided<1, 2>(t2, pair_log_series) * t) * t2;
}

// The logarithm as two parts for the caller to add, given the curvature at t.hi + t.lo. The head is
// exact if t.hi is a multiple of 2^-40.
VORN_INLINE fp::Pair<double> pair_log_sum(double e, unsigned row, fp::Pair<double> t,
                                          double curvature) {
  constexpr fp::Pair<double> ln2 = {0x1.62e42feep-1, 0x1.a39ef35793c76p-33};
  const ShortLogarithm& ln_of_inverse = __libm_log_table_256[row];
  return {(e * ln2.hi + ln_of_inverse.hi) + t.hi,
          (t.lo + curvature) + (e * ln2.lo + ln_of_inverse.lo)};
}

}  // namespace vorn::explog
