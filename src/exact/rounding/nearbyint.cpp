// x rounded to an integral value in the current direction. No operation here is inexact, so there
// is no flag to save and restore.
#include <vorn/exact.h>

#include "exact/rounding/binary_point.h"

namespace vorn::exact {
namespace {

template <Nans nans = Nans::quieted, ZeroTest zero_test = ZeroTest::bits, class T>
VORN_INLINE T on_encoding(const T& x) {
  const Rounding direction = fp::Extended<T> ? fp::x87::rounding() : fp::mxcsr::rounding();
  return round_silently<nans, zero_test>(x, direction);
}

template <class T>
VORN_INLINE T by_instruction(T x) {
  return fp::round_sse41<fp::Toward::current_silently>(x);
}

}  // namespace

VORN_EXPORT double __libm_nearbyint_ex(double x) { return on_encoding(fp::times_one(x)); }
VORN_EXPORT double __bwr_nearbyint(double x) { return on_encoding(x); }
VORN_EXPORT double __libm_nearbyint_e7(double x) {
  return on_encoding<Nans::quieted, ZeroTest::comparison>(x);
}
VORN_EXPORT VORN_SSE41 double __libm_nearbyint_y8(double x) { return by_instruction(x); }

VORN_EXPORT float __libm_nearbyintf_ex(float x) { return on_encoding(fp::times_one(x)); }
VORN_EXPORT float __bwr_nearbyintf(float x) { return on_encoding<Nans::kept>(x); }
VORN_EXPORT float __libm_nearbyintf_e7(float x) {
  return on_encoding<Nans::quieted, ZeroTest::comparison>(x);
}
VORN_EXPORT VORN_SSE41 float __libm_nearbyintf_y8(float x) { return by_instruction(x); }

VORN_EXPORT long double __libm_nearbyintl_ex(long double x) { return on_encoding(x); }

}  // namespace vorn::exact
