// log2 x = e - log2 r + log2(1 + t), where x = 2^e * m and t = r * m - 1.
#include <vorn/exp_log.h>

#include "explog/log/float_schemes.h"
#include "explog/log/log2_tables.h"

namespace vorn::explog {
namespace {

constexpr double log2_e = 0x1.71547652b82fep0;

VORN_INLINE double log2f_baseline(float x, int lift) {
  constexpr BaselineSeries series = {
      .near_one = {log2_e, -0x1.71547652a6bb8p-1, 0x1.ec709dd3b974dp-2, -0x1.715491d488fd8p-2,
                   0x1.2775b6b01e41p-2, -0x1.e2c352133b234p-3},
      .reduced = {log2_e, -0x1.7154a24115d08p-1, 0x1.ec7112e9f7aabp-2}};
  // The lift can be ignored on this path: a subnormal scaled by 2^64 is still below 2^-62, far
  // from 1.
  if (is_near_one(x)) return baseline_near_one(x, series);
  const int e = fp::exponent(x) - lift;
  // A power of two skips the series and returns its exponent exactly: 8 gives 3, and 2^-149,
  // lifted to 2^-85, gives -85 - 64 = -149.
  return fp::fraction(x) == 0 ? e : baseline_of_significand(x, series) + e;
}

// The linear and curvature terms belong to the natural logarithm and need the factor log2 e,
// whereas e and the table's value are already in base 2.
VORN_INLINE double estimate_log2(const EstimateTerms& terms) {
  const double leading = terms.e + float_log2_grid[terms.row];
  return (terms.linear * log2_e + leading) + terms.curvature * log2_e;
}

VORN_INLINE double log2f_avx(float x, int lift) {
  constexpr double series[] = {log2_e, -0x1.71547650512dp-1, 0x1.ec709dbda07abp-2,
                               -0x1.71594523e1723p-2};
  const auto [m, e] = centred(x);
  const auto& [r, log2_r] = centred_float_rows[row_of_256(x)];
  const double t = fp::fma(double{m}, r, -1.0);
  // The table holds log2 r, hence the minus sign. Near 1 the integer is 0 on both sides, so a
  // small result loses nothing to cancellation against it.
  return (e - lift) + fp::fma(t, fused_cubic(t, series), -log2_r);
}

}  // namespace

VORN_EXPORT float __libm_log2f_ex(float x) {
  return screened<log2f_baseline, log_rare<log2_errors, float>>(x);
}
VORN_ALIAS(__bwr_log2f, __libm_log2f_ex);

VORN_EXPORT float __libm_log2f_e7(float x) {
  return log_by_estimate<estimate_log2, log2_errors>(x);
}

VORN_EXPORT VORN_AVX float __libm_log2f_l9(float x) {
  return screened<log2f_avx, log_rare<log2_errors, float>>(x);
}

}  // namespace vorn::explog
