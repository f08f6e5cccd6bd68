// log2 x = e - log2 r + log2(1 + t), where x = 2^e * m and t = r * m - 1. A power of two has t = 0
// in every form, and so an exact result.
#include <vorn/exp_log.h>

#include "explog/log/double_schemes.h"
#include "explog/log/log2_tables.h"
#include "explog/log/screen.h"
#include "explog/log/tables.h"

namespace vorn::explog {
namespace {

constexpr fp::Pair<double> log2_e = {0x1.71547652b82fep0, 0x1.777d0ffda0d24p-56};

// screened hands over a subnormal multiplied by 2^lift, so lift comes off the exponent again:
// 2^-1074 arrives as 2^-1010 with lift 64, and -1010 - 64 = -1074.
VORN_INLINE double log2_sse2(double x, int lift) {
  constexpr float rough_log2_e = 0x1.72p0f;
  // The reduction has already scaled t by rough_log2_e, so t itself serves as the leading term,
  // and only this excess of about -0.0018 is left for the low part.
  constexpr double slope_excess = -0x1.dabe1161bb241p-10;  // log2 e / rough_log2_e - 1
  constexpr Degree7 series = {-0x1.619b6b3841d2ap-2, 0x1.4635e486ececcp-3,  -0x1.528db9f95985ap-4,
                              0x1.76c9bac8349bbp-5,  -0x1.b030cd737db11p-6, 0x1.004f2518775e3p-6};
  const auto [point, t] = sse2_reduce<rough_log2_e>(x);
  const auto& log_of_inverse = sse2_log2_grid[point.row];
  const auto [head, error] = fp::fast_two_sum(log_of_inverse.hi + (fp::exponent(x) - lift), t);
  return sse2_sum(head, error + (log_of_inverse.lo + slope_excess * t), t, series);
}

VORN_INLINE double log2_avx(double x, int lift) {
  constexpr Degree7 series = {-0x1.71547652b82ffp-1, 0x1.ec709dc3a04p-2,    -0x1.71547651fa392p-2,
                              0x1.2776c50e2247fp-2,  -0x1.ec734ca48b5bdp-3, 0x1.a61a0703fe952p-3};
  // For x = 0.75 this gives m = 0.75 and e = 0, not 1.5 and -1, so just below 1 no integer cancels
  // against log2 m.
  const auto [m, e] = centred(x);
  const unsigned row = row_of_256(x);
  const auto& log_of_r = centred_log2_of_reciprocals[row];
  const double t = fp::fma(m, centred_reciprocals[row], -1.0);
  const auto [linear, linear_error] = fp::two_product<MulAdd::fused>(t, log2_e.hi);
  const double linear_lo = fp::fma(t, log2_e.lo, linear_error);

  const double log_of_m = linear - log_of_r.hi;
  const double log_of_m_error = linear - (log_of_m + log_of_r.hi);
  // e - lift is 0 or at least 1 in size, and log2 m at most about a half, which is the order
  // fast_two_sum needs.
  const auto [head, error] = fp::fast_two_sum<double>(e - lift, log_of_m);
  const double low = ((linear_lo - log_of_r.lo) + log_of_m_error) + error;
  return head + avx_tail<MulAdd::fused>(low, t, t * t, series);
}

VORN_INLINE double log2_reproducible(double x, int lift) {
  // The head is rounded up to 26 bits, hence the negative tail.
  constexpr fp::Pair<double> split_log2_e = {0x1.7154768p0, -0x1.6a3e80f444178p-27};
  const ReproducibleTerms terms = reproducible_terms(x, lift, {1, 0}, reproducible_log2_rows);
  return reproducible_sum(terms, log2_e.hi, split_log2_e);
}

constexpr auto special = log_rare<log2_errors, double>;

}  // namespace

VORN_EXPORT double __libm_log2_ex(double x) {
  // Under flush-to-zero alone, a positive subnormal is a pole here, while the two entry points
  // below, which keep the default test, still return its finite logarithm.
  return screened<log2_sse2, special, ZeroTest::sum>(x);
}
VORN_ALIAS(__libm_log2_e7, __libm_log2_ex);

VORN_EXPORT VORN_AVX double __libm_log2_l9(double x) { return screened<log2_avx, special>(x); }

VORN_EXPORT double __bwr_log2(double x) { return screened<log2_reproducible, special>(x); }

}  // namespace vorn::explog
