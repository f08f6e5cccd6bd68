// 1/sqrt(x). Float and double are computed in the next wider format. Long double has none, so its
// y = sqrt(1/x) is corrected by a step of Newton's method: y - y * (x * y^2 - 1) / 2.
//
// Nothing is reported: the special values and their flags come from the arithmetic.
#include <vorn/power.h>

#include "fp/fp.h"

namespace vorn::explog {
namespace {

// For 2^-8300 < x < 2^8300, so that no partial product leaves the range.
VORN_INLINE long double invsqrtl_ordinary(long double x) {
  const long double y = fp::sqrt(1 / x);

  // The heads have at most 21 bits, so a product of three is exact.
  const auto [x_hi, x_lo] = fp::split_by_multiple<43>(x);
  const auto [y_hi, y_lo] = fp::split_by_multiple<43>(y);
  const long double xy_hi = x_hi * y_hi;
  const long double xy_lo = x_hi * y_lo + x_lo * y;
  const long double residual = (xy_hi * y_hi - 1) + (xy_lo * y + y_lo * xy_hi);
  return y_hi + (y_lo + residual * y * -0.5f);
}

VORN_RARE long double invsqrtl_rare(long double x) {
  if (fp::sign_bit(x) || !fp::is_finite(x)) return 1 / fp::sqrt(x);
  if (fp::is_zero(x)) return fp::pole();
  const int half_scale = fp::magnitude_below<1.0L>(x) ? 4096 : -4096;
  return fp::pow2<long double>(half_scale) *
         invsqrtl_ordinary(x * fp::pow2<long double>(2 * half_scale));
}

VORN_RARE float invsqrtf_rare(float x) {
  if (fp::is_nan(x)) return fp::times_one(x);
  if (fp::is_zero(x)) return fp::pole<float>(fp::sign_bit(x));
  return fp::sign_bit(x) ? fp::invalid<float>() : 0;
}

}  // namespace

VORN_EXPORT double __libm_invsqrt_ex(double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_invsqrt_ex, x);
  return static_cast<double>(1 / fp::sqrt(static_cast<long double>(x)));
}
VORN_ALIAS(__bwr_invsqrt, __libm_invsqrt_ex);

VORN_EXPORT float __libm_invsqrtf_ex(float x) {
  if (!fp::positive_in<0x1p-149f, fp::infinity<float>>(x)) [[unlikely]]
    return invsqrtf_rare(x);
  return static_cast<float>(fp::sqrt(1.0 / x));
}
VORN_ALIAS(__bwr_invsqrtf, __libm_invsqrtf_ex);

VORN_EXPORT long double __libm_invsqrtl_ex(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_invsqrtl_ex, x);
  if (!fp::positive_in<0x1p-8192L, 0x1.0002p8192L>(x)) [[unlikely]]
    return invsqrtl_rare(x);
  return invsqrtl_ordinary(x);
}

}  // namespace vorn::explog
