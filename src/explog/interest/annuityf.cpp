// (1 - (1 + x)^-n) / x = -(e^t - 1) / x with t = -n * ln(1 + x), in double.
#include <vorn/exp_log.h>
#include <vorn/power.h>

#include <algorithm>

#include "explog/interest/scaling.h"
#include "explog/interest/special_values.h"

namespace vorn::explog::interest {
namespace {

VORN_RARE float report_range(float y, float x, float n) {
  if (fp::is_infinite(y)) return report(Error::annuity_overflow, y, x, n);
  fp::raise_underflow<float>();
  return report(Error::annuity_underflow, y, x, n);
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

  constexpr double overflow_limit = 0x1.62e43p9;  // ln 2^1024, rounded up
  const double t = -(log1p(x) * n);
  if (t >= overflow_limit) [[unlikely]]
    return report(Error::annuity_overflow, fp::overflow<float>(fp::sign_bit(n)), x, n);

  // 1 - e^t < 1. Rounded downward for e^t < 2^-53 it would be 1, and so a quotient by a power of
  // two x would be a float, which the value lies inside.
  const double wide = std::min(-expm1(t), 0x1.fffffffffffffp-1) / x;
  const auto y = static_cast<float>(wide);
  if (fp::magnitude_in<fp::min_normal<float>, fp::max_finite<float>>(y)) [[likely]]
    return y;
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
