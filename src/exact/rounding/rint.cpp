// x rounded to an integral value in the current direction, with inexact if that changes it.
#include <vorn/exact.h>

#include "exact/rounding/binary_point.h"

namespace vorn::exact {
namespace {

using fp::round_sse41, fp::Toward;

template <Nans nans, class T>
VORN_INLINE T by_conversion(T x) {
  if (!fp::magnitude_below<integral_limit<T>>(x)) [[unlikely]]
    return pass_on<nans>(x);
  return fp::copy_sign(static_cast<T>(fp::convert_rounding<int64_t>(x)), x);
}

// The shifters by sign, as floats, so that one load takes either. The shifter has the sign of x,
// so that rounding toward zero goes the right way.
constexpr float signed_shifters[] = {0x1p63f, -0x1p63f};

VORN_INLINE long double shift(long double x, unsigned negative) {
  return (x + signed_shifters[negative]) - signed_shifters[negative];
}

}  // namespace

VORN_EXPORT double __libm_rint_ex(double x) { return by_conversion<Nans::quieted>(x); }
VORN_EXPORT double __bwr_rint(double x) { return by_conversion<Nans::kept>(x); }
VORN_EXPORT VORN_SSE41 double __libm_rint_y8(double x) { return round_sse41<Toward::current>(x); }

VORN_EXPORT float __libm_rintf_ex(float x) { return by_conversion<Nans::quieted>(x); }
VORN_EXPORT float __bwr_rintf(float x) { return by_conversion<Nans::kept>(x); }
VORN_EXPORT VORN_SSE41 float __libm_rintf_y8(float x) { return round_sse41<Toward::current>(x); }

VORN_EXPORT long double rintl(long double x) {
  if (!fp::magnitude_below<integral_limit<long double>>(x)) [[unlikely]]
    return fp::screened_operand(x);
  const long double y = at_full_precision<shift>(x, unsigned{fp::sign_bit(x)});
  // Only a magnitude below 1 can round to a zero, which takes the sign of x; the exponent says
  // so without a comparison on the x87.
  if (fp::magnitude_below<1>(x)) [[unlikely]]
    return y == 0 ? signed_as(x, 0) : y;
  return y;
}

}  // namespace vorn::exact
