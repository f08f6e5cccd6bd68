// remquo(x, y, &n) is remainder(x, y), and stores the low 31 bits of the quotient n that it rounded
// to, with the sign of x / y. Every special case stores 0.
#include <vorn/exact.h>

#include "exact/remainder/nearest.h"

namespace vorn::exact {
namespace {

template <class T>
VORN_INLINE T by_integers(T x, T y, int* quotient) {
  if (!is_ordinary_pair(x, y)) [[unlikely]] {
    *quotient = 0;
    return remainder_of_special<ZeroTest::bits>(x, y, Error::remquo_domain);
  }
  return remainder_of_integers(x, y, quotient);
}

// The division that estimates the quotient raises inexact where that is not exact. Below half of
// |y| the quotient is 0 without one.
VORN_INLINE void raise_flags_of_quotient(const long double& x, const long double& y) {
  const Significand dividend = unpack(x);
  const Significand divisor = unpack(y);
  if (dividend.exponent + 1 < divisor.exponent) return;
  constexpr uint16_t one = fp::Format<long double>::bias;
  const long double x_digits = fp::from_fields(one, dividend.significand);
  const long double y_digits = fp::from_fields(one, divisor.significand);
  fp::evaluate(at_full_precision<ratio<long double>>(x_digits, y_digits));
}

}  // namespace

VORN_EXPORT double __libm_remquo_ex(double x, double y, int* quotient) {
  return by_integers(x, y, quotient);
}
VORN_ALIAS(__bwr_remquo, __libm_remquo_ex);

// It is the double form, and reports as that does.
VORN_EXPORT float __libm_remquof_ex(float x, float y, int* quotient) {
  return static_cast<float>(__libm_remquo_ex(x, y, quotient));
}
VORN_ALIAS(__bwr_remquof, __libm_remquof_ex);

VORN_EXPORT long double remquol(long double x, long double y, int* quotient) {
  // A pseudo-zero, whose significand is zero under another exponent, is taken for the zero that it
  // stands for.
  const bool zero_divisor = fp::is_finite(y) && fp::fields(y).significand == 0;
  if (!is_ordinary_pair(x, y) || zero_divisor || fp::fields(x).significand == 0) [[unlikely]] {
    *quotient = 0;
    if (zero_divisor)
      return report(Error::remquo_domain,
                    fp::is_nan(x) ? pass_on<Nans::quieted>(x) : fp::invalid<double>(), x, y);
    if (fp::is_nan(x) || fp::is_nan(y)) return combine_nans(x, y);
    return fp::is_infinite(x) ? fp::invalid<double>() : x;
  }
  raise_flags_of_quotient(x, y);
  const long double r = remainder_of_integers(x, y, quotient);
  // A subnormal remainder is exact, but counts as an underflow.
  if (fp::is_subnormal(r)) [[unlikely]]
    fp::raise_underflow();
  return r;
}

}  // namespace vorn::exact
