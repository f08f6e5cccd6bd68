// remainder(x, y) = x - n * y, with n the integer nearest to x / y and ties to even. It is exact,
// with |remainder(x, y)| <= |y| / 2, and a zero has the sign of x.
//
// The baseline divides the significands as integers. The other method is the x87's partial
// remainder that rounds its quotient to nearest, which is exact for operands of any size.
#include <vorn/exact.h>

#include "exact/remainder/nearest.h"

namespace vorn::exact {
namespace {

template <ZeroTest zero_test>
VORN_INLINE double by_integers(double x, double y) {
  if (!is_ordinary_pair(x, y)) [[unlikely]]
    return remainder_of_special<zero_test>(x, y, Error::remainder_domain);
  int quotient;
  return remainder_of_integers(x, y, &quotient);
}

template <class T>
VORN_RARE T by_partial_remainder_special(T x, T y) {
  if (fp::is_zero(y))
    return report(Error::remainder_domain, fp::is_nan(x) ? x + x : fp::invalid<T>(), x, y);
  if (fp::is_nan(y)) return combine_nans(x, y);
  if (fp::is_nan(x)) return x + x;
  return fp::is_infinite(x) ? fp::invalid<T>() : x;
}

template <class T>
VORN_INLINE T by_partial_remainder(T x, T y) {
  if (!fp::is_finite(x) || !fp::is_finite(y) || fp::is_zero(y)) [[unlikely]]
    return by_partial_remainder_special(x, y);
  return static_cast<T>(fp::partial_remainder<fp::Quotient::nearest>(x, y));
}

}  // namespace

VORN_EXPORT double __libm_remainder_ex(double x, double y) {
  return by_integers<ZeroTest::comparison>(x, y);
}
VORN_EXPORT double __bwr_remainder(double x, double y) { return by_integers<ZeroTest::bits>(x, y); }
VORN_EXPORT double __libm_remainder_e7(double x, double y) { return by_partial_remainder(x, y); }

// The baseline and reproducible float forms are their double ones, and report as those do.
VORN_EXPORT float __libm_remainderf_ex(float x, float y) {
  return static_cast<float>(__libm_remainder_ex(x, y));
}
VORN_EXPORT float __bwr_remainderf(float x, float y) {
  return static_cast<float>(__bwr_remainder(x, y));
}
VORN_EXPORT float __libm_remainderf_e7(float x, float y) { return by_partial_remainder(x, y); }

VORN_EXPORT long double remainderl(long double x, long double y) {
  if (!fp::is_finite(x) || !fp::is_finite(y) || fp::is_zero(y)) [[unlikely]] {
    if (fp::is_zero(y))
      return report(Error::remainder_domain,
                    fp::is_nan(x) ? pass_on<Nans::quieted>(x) : fp::invalid<double>(), x, y);
    if (fp::is_nan(x) || fp::is_nan(y)) return combine_nans(x, y);
    return fp::is_infinite(x) ? fp::invalid<double>() : x;
  }
  return fp::partial_remainder<fp::Quotient::nearest>(x, y);
}

}  // namespace vorn::exact
