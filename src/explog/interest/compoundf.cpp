// (1 + x)^n = e^(n * ln(1 + x)), in double.
#include <vorn/exp_log.h>
#include <vorn/power.h>

#include "explog/interest/scaling.h"
#include "explog/interest/special_values.h"
#include "explog/interest/whole_powers.h"

namespace vorn::explog::interest {
namespace {

template <auto log1p, auto exp>
VORN_INLINE float compoundf_by(float x, float n) {
  if (!is_regular(x, n)) [[unlikely]]
    return compound_rare(x, n);
  if (!fp::magnitude_below<rate_beyond_one<float>>(x)) [[unlikely]]
    if (const auto y = compound_at_large_rate(x, n)) return *y;

  const double log = log1p(x);
  const double periods = n;
  if (fp::exponent(log) + fp::exponent(periods) >= 8) [[unlikely]] {
    if (fp::sign_bit(x) == fp::sign_bit(n))
      return report(Error::compound_overflow, fp::overflow<float>(), x, n);
    return report(Error::compound_underflow, fp::underflow<float>(), x, n);
  }
  // Beside the ends of the range, from |t n| = 87.3 on, a power of two may be one exactly, where
  // 1 + x is one.
  const double product = log * periods;
  if (!fp::magnitude_below<80.0>(product)) [[unlikely]]
    if (const int k = power_of_two_rate(x); k != 0 && is_whole_power(n, k))
      return whole_power_of_two(x, n, periods * k);

  const double wide = exp(product);
  const auto y = static_cast<float>(wide);
  // Beside a power of two the value may be one exactly, where 1 + x is one, and the directed
  // roundings of e^t and of the narrowing may then carry y a step past it.
  if (beside_power_of_two(y)) [[unlikely]]
    if (const int k = power_of_two_rate(x); k != 0 && is_whole_power(n, k))
      return whole_power_of_two(x, n, periods * k);
  if (fp::magnitude_in<fp::min_normal<float>, fp::max_finite<float>>(y)) [[likely]]
    return y;
  if (narrowed_beyond_range(y, wide)) return report(Error::compound_overflow, y, x, n);
  return fp::is_normal(y) ? y : report(Error::compound_underflow, y, x, n);
}

}  // namespace

VORN_EXPORT float __libm_compoundf_ex(float x, float n) {
  return compoundf_by<__libm_log1p, __libm_exp>(x, n);
}

VORN_EXPORT float __bwr_compoundf(float x, float n) {
  return compoundf_by<__bwr_log1p, __bwr_exp>(x, n);
}

}  // namespace vorn::explog::interest
