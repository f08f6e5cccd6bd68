// The steps that the double logarithms share. In each scheme e * log 2 and the table's value have
// short heads, whose sum is exact. The linear term is added to that without error, so that only
// the last sum has a rounding that matters.
#pragma once

#include "explog/log/log_tables.h"
#include "explog/log/reduction.h"
#include "fp/fp.h"

namespace vorn::explog {

// Coefficients of t^2 to t^7.
using Degree7 = double[6];

// The SSE2 scheme.

inline constexpr fp::Pair<double> ln2_in_42_bits = {0x1.62e42fefa38p-1, 0x1.ef35793c7673p-45};
inline constexpr Degree7 sse2_ln_series = {-0.5,
                                           0x1.5555555555555p-2,
                                           -0.25,
                                           0x1.999999999999ap-3,
                                           -0x1.5555e3d6fb175p-3,
                                           0x1.2492492492492p-3};

struct Sse2Reduction {
  GridPoint point;
  double t;  // r * m - numerator, rounded once
};

// A numerator close to log e in the wanted base makes t itself the head of the linear term.
template <float numerator = 1.0f>
VORN_INLINE Sse2Reduction sse2_reduce(double x) {
  const GridPoint point = grid_point<7, numerator>(x);
  const auto [m_hi, m_lo] = fp::split_by_clearing<27>(significand(x));  // both products are exact
  return {point, (m_hi * point.r - double{numerator}) + m_lo * point.r};
}

// head + low + t^2 * c(t)
VORN_INLINE double sse2_sum(double head, double low, double t, const Degree7& c) {
  const double t2 = t * t;
  const double far_terms = ((c[4] * t + c[3]) * t + (c[5] * t) * t2) * (t2 * t2);
  const double near_terms = ((c[1] * t + c[0]) + c[2] * t2) * t2;
  return head + ((low + far_terms) + near_terms);
}

// The AVX scheme, in which one fused operation gives t.

inline constexpr fp::Pair<double> ln2_in_39_bits = {0x1.62e42fefa4p-1, -0x1.8432a13aaa9c4p-43};
inline constexpr Degree7 avx_ln_series = {-0x1.0000000000001p-1, 0x1.555555555555ap-2,
                                          -0x1.fffffffebf6c8p-3, 0x1.9999999788658p-3,
                                          -0x1.55576d47e8a7ap-3, 0x1.2494ada7861ffp-3};

// low + t2 * c(t)
template <MulAdd mode>
VORN_INLINE double avx_tail(double low, double t, double t2, const Degree7& c) {
  const double q = fp::horner<mode>(t2, mul_add<mode>(c[1], t, c[0]), mul_add<mode>(c[3], t, c[2]),
                                    mul_add<mode>(c[5], t, c[4]));
  return mul_add<mode>(q, t2, low);
}

// ln(y + lost * 2^e), where e is the exponent of y.
template <MulAdd mode>
VORN_INLINE double corrected_log(double y, double lost) {
  const auto [r, row] = grid_point<7>(y);
  const double rough_t = fp::fma(r, significand(y), -1.0);
  const double correction = r * lost;
  const double t = rough_t + correction;

  const double e = fp::exponent(y);
  const double hi = mul_add<mode>(e, ln2_in_39_bits.hi, avx_ln_grid[row].hi);
  const double lo = mul_add<mode>(e, ln2_in_39_bits.lo, correction) + avx_ln_grid[row].lo;
  const auto [head, error] = fp::fast_two_sum(hi, rough_t);
  return avx_tail<mode>(lo + error, rough_t, t * t, avx_ln_series) + head;
}

// The reproducible scheme, which takes r from its table and not from an estimate.

// log x = leading + (t + rest) * log e
struct ReproducibleTerms {
  fp::Pair<double> leading;
  double t;
  double rest;
};

VORN_INLINE ReproducibleTerms reproducible_terms(double x, int lift, fp::Pair<double> log_of_two,
                                                 const ReproducibleRow (&table)[257]) {
  constexpr int row_shift = fp::Format<double>::fraction_bits - 8;
  const auto& [r, log_of_2r] = table[((fp::fraction(x) >> (row_shift - 1)) + 1) / 2];
  const auto [twice_m_hi, twice_m_lo] = fp::split_by_clearing<26>(fp::with_exponent(x, 1));
  const double t_hi = twice_m_hi * r - 1;  // exact
  const double t_lo = twice_m_lo * r;
  const double t = t_hi + t_lo;
  const double t_error = t_lo - (t - t_hi);

  constexpr double c[] = {-0.5, 0x1.55555555516cep-2, -0x1.000000000f9c9p-2, 0x1.9999ff0a72be9p-3,
                          -0x1.5554c3eb4ea59p-3};
  const double rest = (t_error - t * t_error) + (t * t) * fp::horner(t, c);

  const double e = fp::exponent(x) - lift;
  const auto [hi, error] = fp::fast_two_difference(log_of_two.hi * e, log_of_2r.hi);
  return {{hi, error + (log_of_two.lo * e - log_of_2r.lo)}, t, rest};
}

// The logarithm in a base other than e. `split_log_e.hi` is so short that its product with a float
// is exact.
VORN_INLINE double reproducible_sum(const ReproducibleTerms& terms, double log_e,
                                    fp::Pair<double> split_log_e) {
  const double t_hi = static_cast<float>(terms.t);
  const double t_lo = terms.t - t_hi;
  const auto [head, error] = fp::fast_two_sum(terms.leading.hi, split_log_e.hi * t_hi);
  const double rest = split_log_e.lo * t_hi + (t_lo + terms.rest) * log_e;
  return head + ((error + terms.leading.lo) + rest);
}

}  // namespace vorn::explog
