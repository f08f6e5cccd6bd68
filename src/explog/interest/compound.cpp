// (1 + x)^n = 2^w, where w = n * log2(1 + x) is formed as a pair. All of it runs in the caller's
// rounding direction.
#include <vorn/power.h>

#include "explog/interest/base2.h"
#include "explog/interest/scaling.h"
#include "explog/interest/special_values.h"
#include "explog/interest/whole_powers.h"

namespace vorn::explog::interest {
namespace {

VORN_RARE double saturate(double x, double n) {
  if (fp::sign_bit(x) == fp::sign_bit(n))
    return report(Error::compound_overflow, fp::overflow(), x, n);
  return report(Error::compound_underflow, fp::underflow(), x, n);
}

// |w| >= 512. A subnormal result is not reported.
VORN_RARE double compound_rare_range(double x, double n, DoublePair w) {
  if (!fp::magnitude_below<1536.0>(w.hi + w.lo)) return saturate(x, n);
  const Power power = exp2_of_pair<Accuracy::close>(fp::fast_two_sum(w.hi, w.lo));
  const double y = scale_sum(power.value, power.exponent);
  if (scaled_beyond_range(y, power.value, power.exponent))
    return report(Error::compound_overflow, y, x, n);
  return fp::is_zero(y) ? report(Error::compound_underflow, y, x, n) : y;
}

// Whether |w| is below about 2^-57, by the exponents alone.
VORN_INLINE bool is_negligible(double x, double n) {
  constexpr int lowest_exponent = -58;
  return fp::exponent(n) + fp::exponent(x) < lowest_exponent ||
         (fp::exponent(n) + log2_1p_exponent_bound(x) < lowest_exponent && x >= 1);
}

// log2(1 + x), closely where a growth of 2^4.5 or more would magnify the error of the ordinary one
// near 0, up to 2^-66.7 of itself, beyond 2^-62 of the power.
VORN_INLINE Logarithm log2_1p_for(double x, double n) {
  if (!fp::magnitude_below<0x1p-4>(x)) [[likely]]
    return {log2_1p_by_table<Accuracy::ordinary>(x), 0};
  if (fp::exponent(n) + fp::exponent(x) < 3) return log2_1p(x);
  return log2_1p<Accuracy::close>(x);
}

}  // namespace

VORN_EXPORT double __libm_compound_ex(double x, double n) {
  if (!is_regular(x, n)) [[unlikely]]
    return compound_rare(x, n);
  if (is_negligible(x, n)) [[unlikely]]
    return 1;
  if (!fp::magnitude_below<2048.0>(n) && (x >= 1 || x <= -0.5)) [[unlikely]]
    return saturate(x, n);  // |w| >= |n|
  if (!fp::magnitude_below<rate_beyond_one<double>>(x)) [[unlikely]]
    if (const auto y = compound_at_large_rate(x, n)) return *y;
  // Where 1 + x is a power of two the power may be one exactly, beside the ends of the range too.
  if (const int k = power_of_two_rate(x); k != 0 && is_whole_power(n, k)) [[unlikely]]
    return whole_power_of_two(x, n, n * k);

  const Logarithm log = log2_1p_for(x, n);
  const DoublePair w = multiply(n * fp::pow2(log.exponent), log.value);
  if (fp::magnitude_below<0x1p-7>(w.hi)) {
    const double sum = w.lo + w.hi;
    return (fp::magnitude_below<0x1p-54>(w.hi) ? sum : exp2_slope(sum) * sum) + 1;
  }
  if (!fp::magnitude_below<512.0>(w.hi)) [[unlikely]]
    return compound_rare_range(x, n, w);

  const Power power = exp2_of_pair<Accuracy::close>(w);
  return (power.value.lo + power.value.hi) * fp::pow2(power.exponent);
}
VORN_ALIAS(__bwr_compound, __libm_compound_ex);

}  // namespace vorn::explog::interest
