// ln x = e * ln 2 - ln r + ln(1 + t), where x = 2^e * m and t = r * m - 1.
#include <vorn/exp_log.h>

#include "explog/log/float_schemes.h"

namespace vorn::explog {
namespace {

VORN_INLINE double logf_baseline(float x, int lift) {
  if (fp::positive_in<1 - 0x1p-6, 1 + 0x1p-5>(x)) return baseline_ln_near_one(x - 1);
  return baseline_ln(fp::exponent(x) - lift, reduce_by_table(x));
}

// ln(x * 2^-lift). Here r is close to 1/x itself, and log2 r is its exponent plus a table's value.
VORN_INLINE float logf_avx(float x, int lift) {
  constexpr int kept = 9;
  const uint32_t head = rounded_head<kept>(fp::reciprocal_estimate(x));
  const float r = fp::from_bits<float>(head << (fp::Format<float>::fraction_bits - kept));
  const double log2_r = (static_cast<int>(head >> kept) + lift) + unbiasing_log2[head % 512];

  constexpr double c2 = -0x1.00002d600bf79p-1;
  constexpr double c3 = 0x1.5555ce5582362p-2;
  const double t = fp::fma(x, r, -1.0f);
  const double series = fp::fma(fp::fma(c3, t, c2), t * t, t);
  return static_cast<float>(fp::fma(log2_r, -nearest_ln2, series));
}

// Up to here, no processor flushes the estimate of 1/x to zero.
constexpr float safe_estimate_limit = 0x1p125f;

}  // namespace

VORN_EXPORT float __libm_logf_ex(float x) {
  return screened<logf_baseline, log_rare<log_errors, float>>(x);
}
VORN_ALIAS(__bwr_logf, __libm_logf_ex);

VORN_EXPORT float __libm_logf_e7(float x) { return log_by_estimate<estimate_ln, log_errors>(x); }

VORN_EXPORT VORN_AVX float __libm_logf_l9(float x) {
  if (fp::positive_in<fp::min_normal<float>, safe_estimate_limit>(x) && !is_one(x)) [[likely]]
    return logf_avx(x, 0);
  if (fp::positive_in<safe_estimate_limit, estimate_limit>(x)) return logf_avx(x * 0x1p-32f, -32);
  if (is_positive_subnormal(x + 0)) return logf_avx(x * 0x1p32f, 32);
  return __libm_logf_e7(x);
}

}  // namespace vorn::explog
