// log10 x = e * log10 2 - log10 r + log10(1 + t), where x = 2^e * m and t = r * m - 1.
#include <vorn/exp_log.h>

#include "explog/log/float_schemes.h"
#include "explog/log/log10_tables.h"
#include "explog/log/powers_of_ten.h"

namespace vorn::explog {
namespace {

constexpr double log10_e = 0x1.bcb7b1526e50ep-2;

VORN_INLINE double log10f_baseline(float x, int lift) {
  constexpr double log10_2 = 0x1.34413509f79ffp-2;
  // The first coefficient of `reduced` has to be log10 e itself, because baseline_of_significand
  // also converts the table's natural logarithm with it.
  constexpr BaselineSeries series = {
      .near_one = {log10_e, -0x1.bcb7b152594c6p-3, 0x1.287a7640a56cbp-3, -0x1.bcb7d2719f314p-4,
                   0x1.63c4e1e626defp-4, -0x1.22a6fb2e1aee3p-4},
      .reduced = {log10_e, -0x1.bcb7e6386795fp-3, 0x1.287abcbef04d1p-3}};
  // Just below 1, e is -1 and the tabulated terms would nearly cancel: 0.995 would give -0.30103 +
  // 0.29885.
  if (is_near_one(x)) return baseline_near_one(x, series);
  // Here 0 can stand for "not a power of ten", since x = 1 has already gone to the series. For
  // 1000, n is 3.
  if (const int n = decimal_exponent<10>(x)) return n;  // a lifted subnormal is still below 1
  return baseline_of_significand(x, series) + (fp::exponent(x) - lift) * log10_2;
}

VORN_INLINE double estimate_log10(const EstimateTerms& terms) {
  constexpr double log10_2 = float_log10_grid[0];  // cancels that row exactly just below 1
  const double leading = terms.e * log10_2 + float_log10_grid[terms.row];
  // The linear term can hold an offset of 64 * ln 2 of either sign beside t, and log10_e converts
  // both: 2^-130 arrives with e = -66, and the offset supplies the other -64 * log10 2.
  return (terms.linear * log10_e + leading) + terms.curvature * log10_e;
}

VORN_INLINE double log10f_avx(float x, int lift) {
  constexpr double series[] = {0x1.bcb7b151bc6b6p-2, -0x1.bcb7b14fe2059p-3, 0x1.287d3dcaa970dp-3,
                               -0x1.bcbd407c4e43ep-4};
  const auto [r, row] = grid_point<7>(x);
  const double t = fp::fma(r, double{significand(x)}, -1.0);
  const double biased_e = fp::biased_exponent(x) - lift;  // the table takes the bias off
  const double leading = fp::fma(biased_e, avx_log10_2.hi, avx_float_log10_grid[row]);
  // The cubic starts with the coefficient of t, so this last factor t completes each term, and the
  // product joins `leading` in one rounding.
  return fp::fma(fused_cubic(t, series), t, leading);
}

}  // namespace

VORN_EXPORT float __libm_log10f_ex(float x) {
  return screened<log10f_baseline, log_rare<log10_errors, float>>(x);
}
VORN_ALIAS(__bwr_log10f, __libm_log10f_ex);

VORN_EXPORT float __libm_log10f_e7(float x) {
  return log_by_estimate<estimate_log10, log10_errors>(x);
}

VORN_EXPORT VORN_AVX float __libm_log10f_l9(float x) {
  return screened<log10f_avx, log_rare<log10_errors, float>, ZeroTest::sum>(x);
}

}  // namespace vorn::explog
