// (1 - (1 + x)^-n) / x = -(e^t - 1) / x with t = -n * ln(1 + x), in double.
#include <vorn/exp_log.h>
#include <vorn/power.h>

#include <algorithm>

#include "explog/interest/scaling.h"
#include "explog/interest/special_values.h"
#include "explog/interest/whole_powers.h"

namespace vorn::explog::interest {
namespace {

VORN_RARE float report_range(float y, float x, float n) {
  if (fp::is_infinite(y)) return report(Error::annuity_overflow, y, x, n);
  fp::raise_underflow<float>();
  return report(Error::annuity_underflow, y, x, n);
}

// The value beside a power of two where the rate and periods make it exact or place it exactly,
// which the double, within about (3 + |t|) 2^-52 of the value, cannot: -1 one period back, and
// 1/(1 + x) = 2^-k one ahead at a rate 2^k - 1. At x = 1 or -1/2, where x is a power of two too,
// whole periods give (1 - 2^m)/x with m = -n k, which lies inside the power of two 1/x or -2^m/x
// by 2^-|m| of it: the difference is exact in double below 2^-53 of it, and rounds as the value
// does beyond. As y is normal, |m| is at most 129 or the power is 1/x. Elsewhere y, which to
// nearest is the power for a value that is one, the double lying far within half a float ulp.
VORN_RARE float beside_power(float y, float x, float n) {
  if (n == -1) return -1;
  const int k = power_of_two_rate(x);
  if (k == 0) return y;
  if (n == 1) return fp::pow2<float>(-k);
  if ((x != 1 && x != -0.5f) || !is_whole_power(n, k)) return y;
  const double m = -(static_cast<double>(n) * k);
  const int places = static_cast<int>(std::min(fp::abs(m), 200.0));
  const double power = m > 0 ? -fp::pow2(places) / x : 1 / static_cast<double>(x);
  return static_cast<float>(power - power * fp::pow2(-places));
}

// n * (1 - (n + 1) * x/2) for |x| max(|n|, 1) < 2^-26, where the correction is below 2^-26 of n,
// and the term after it below 2^-25 of the correction. The value lies within a quarter of a float
// ulp of n, on the side that the correction gives, which the double sum keeps in every direction
// however close it is; the narrowing then rounds once as the value would.
VORN_INLINE float beside_normal_periods(float x, float n) {
  const double periods = n;
  const double correction = -(periods * (periods + 1)) * x * 0.5;
  return static_cast<float>(periods + correction);
}

template <auto log1p, auto expm1>
VORN_INLINE float annuityf_by(float x, float n) {
  if (!is_regular(x, n)) [[unlikely]]
    return annuity_rare(x, n);

  // The side of a subnormal n lies far below what the double computation resolves, and so does that
  // of the smallest normal n, inside which a subnormal may be due.
  if (fp::magnitude_bits(n) <= fp::magnitude_bits(fp::min_normal<float>) &&
      fp::magnitude_below<0x1p-30f>(x)) {
    const float y = beside_periods(x, n);
    return fp::is_normal(y) ? y : report_range(y, x, n);
  }
  if (fp::exponent(x) + std::max(fp::exponent(n), 0) <= -28 && fp::is_normal(n)) [[unlikely]]
    return beside_normal_periods(x, n);
  if (!fp::magnitude_below<rate_beyond_two<float>>(x)) [[unlikely]]
    if (const auto y = annuity_at_large_rate(x, n)) return *y;

  constexpr double overflow_limit = 0x1.62e43p9;  // ln 2^1024, rounded up
  const double t = -(log1p(x) * n);
  if (t >= overflow_limit) [[unlikely]]
    return report(Error::annuity_overflow, fp::overflow<float>(fp::sign_bit(n)), x, n);

  // 1 - e^t < 1. Rounded downward for e^t < 2^-53 it would be 1, and so a quotient by a power of
  // two x would be a float, which the value lies inside.
  const double wide = std::min(-expm1(t), 0x1.fffffffffffffp-1) / x;
  // Narrowed, a double beside 2^128 would raise overflow where the value may lie inside it.
  if (!fp::magnitude_below<0x1p127>(wide)) [[unlikely]]
    if (is_annuity_at_range_end(x, n)) return annuity_at_range_end(x, n);
  const auto y = static_cast<float>(wide);
  if (fp::magnitude_in<fp::min_normal<float>, fp::max_finite<float>>(y)) [[likely]]
    return beside_power_of_two(y) ? beside_power(y, x, n) : y;
  if (narrowed_beyond_range(y, wide)) return report(Error::annuity_overflow, y, x, n);
  return fp::is_normal(y) ? y : report_range(y, x, n);
}

}  // namespace

VORN_EXPORT float __libm_annuityf_ex(float x, float n) {
  return annuityf_by<__libm_log1p, __libm_expm1>(x, n);
}

VORN_EXPORT float __bwr_annuityf(float x, float n) {
  return annuityf_by<__bwr_log1p, __bwr_expm1>(x, n);
}

}  // namespace vorn::explog::interest
