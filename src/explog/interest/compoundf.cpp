// (1 + x)^n = e^(n * ln(1 + x)), in double.
#include <vorn/exp_log.h>
#include <vorn/power.h>

#include "explog/interest/special_values.h"

namespace vorn::explog::interest {
namespace {

template <auto log1p, auto exp>
VORN_INLINE float compoundf_by(float x, float n) {
  if (!is_regular(x, n)) [[unlikely]]
    return compound_rare(x, n);

  const double log = log1p(x);
  const double periods = n;
  if (fp::exponent(log) + fp::exponent(periods) >= 8) [[unlikely]] {
    if (fp::sign_bit(x) == fp::sign_bit(n))
      return report(Error::compound_overflow, fp::overflow<float>(), x, n);
    return report(Error::compound_underflow, fp::underflow<float>(), x, n);
  }

  const float y = static_cast<float>(exp(log * periods));
  if (fp::is_normal(y)) [[likely]]
    return y;
  return report(fp::is_finite(y) ? Error::compound_underflow : Error::compound_overflow, y, x, n);
}

}  // namespace

VORN_EXPORT float __libm_compoundf_ex(float x, float n) {
  return compoundf_by<__libm_log1p, __libm_exp>(x, n);
}

VORN_EXPORT float __bwr_compoundf(float x, float n) {
  return compoundf_by<__bwr_log1p, __bwr_exp>(x, n);
}

}  // namespace vorn::explog::interest
