// x = fraction * 2^exponent, with 1/2 <= |fraction| < 1. Zeros, infinities and NaNs are their own
// fraction, with the exponent 0.
#include <vorn/exact.h>

#include "exact/exponent/field.h"

namespace vorn::exact {
namespace {

// Takes what has no normal exponent: zeros, subnormals, infinities and NaNs. The tests run in this
// order because normalise requires a finite, non-zero x. The exponent is cleared first, so that
// both early returns leave 0 there.
template <Nans nans, ZeroTest zero_test, class T>
[[gnu::noinline]] T frexp_rare(T x, int* exponent) {
  *exponent = 0;
  if (!fp::is_finite(x)) return pass_on<nans>(x);
  if (is_zero<zero_test>(x)) return x;
  const Normalised<T> normal = normalise(x);
  *exponent = normal.exponent + 1;
  // The digits' own exponent means nothing by now and is overwritten. For the double 2^-1074
  // normalise gives the exponent -1074, so the result is 0.5 with -1073.
  return replace_exponent(normal.digits, -1);
}

template <Nans nans = Nans::kept, ZeroTest zero_test = ZeroTest::bits, class T>
VORN_INLINE T take_apart(const T& x, int* exponent) {
  if (!has_normal_exponent(x)) [[unlikely]]
    return frexp_rare<nans, zero_test>(x, exponent);
  *exponent = fp::exponent(x) + 1;
  // A significand in [1, 2) with the exponent -1 lies in [1/2, 1), hence the 1 added above: 12 =
  // 1.5 * 2^3 gives 0.75 and 4.
  return replace_exponent(x, -1);
}

}  // namespace

VORN_EXPORT double __libm_frexp_ex(double x, int* exponent) {
  // take_apart sees what times_one returns, where __bwr_frexp hands over the argument itself.
  return take_apart(fp::times_one(x), exponent);
}
VORN_EXPORT double __libm_frexp_e7(double x, int* exponent) {
  return take_apart<Nans::quieted, ZeroTest::comparison>(x, exponent);
}
VORN_EXPORT double __bwr_frexp(double x, int* exponent) { return take_apart(x, exponent); }

VORN_EXPORT float __libm_frexpf_ex(float x, int* exponent) {
  return take_apart(fp::times_one(x), exponent);
}
VORN_ALIAS(__bwr_frexpf, __libm_frexpf_ex);

VORN_EXPORT long double __libm_frexpl_ex(long double x, int* exponent) {
  return take_apart(x, exponent);
}

}  // namespace vorn::exact
