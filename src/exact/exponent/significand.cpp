// x scaled by a power of two into [1, 2), with its sign. Zeros, infinities and NaNs stay.
#include <vorn/exact.h>

#include "exact/exponent/field.h"

namespace vorn::exact {
namespace {

template <Nans nans, ZeroTest zero_test, class T>
VORN_INLINE T without_exponent(const T& x) {
  if (has_normal_exponent(x)) [[likely]] {
    // An 80-bit value can have a normal exponent and yet a clear leading bit. replace_exponent
    // would carry that bit over unexamined, so it is tested first.
    if (lacks_leading_bit(x)) [[unlikely]]
      return fp::invalid<T>();
    // The exponent 0 puts the magnitude in [1, 2) and leaves the sign alone: -12 gives -1.5.
    return replace_exponent(x, 0);
  }
  if (!fp::is_finite(x)) return pass_on<nans>(screened(x));
  // The exponent that normalise finds is dropped, as the digits suffice: 3 * 2^-1074 gives 1.5.
  return is_zero<zero_test>(x) ? x : replace_exponent(normalise(x).digits, 0);
}

}  // namespace

VORN_EXPORT double __libm_significand_ex(double x) {
  return without_exponent<Nans::quieted, ZeroTest::bits>(x);
}
VORN_ALIAS(__bwr_significand, __libm_significand_ex);
VORN_EXPORT double __libm_significand_e7(double x) {
  return without_exponent<Nans::quieted, ZeroTest::comparison>(x);
}

VORN_EXPORT float __libm_significandf_ex(float x) {
  // The float forms differ in their handling of NaNs as well as in the zero test; the double forms
  // differ in the zero test alone.
  return without_exponent<Nans::kept, ZeroTest::bits>(x);
}
VORN_ALIAS(__bwr_significandf, __libm_significandf_ex);
VORN_EXPORT float __libm_significandf_e7(float x) {
  return without_exponent<Nans::quieted, ZeroTest::comparison>(x);
}

VORN_EXPORT long double significandl(long double x) {
  return without_exponent<Nans::kept, ZeroTest::bits>(x);
}

}  // namespace vorn::exact
