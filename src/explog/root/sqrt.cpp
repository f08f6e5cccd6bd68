// The square root is one instruction in every format. All that is left is to report a negative
// argument.
#include <vorn/power.h>

#include "explog/root/kernels.h"
#include "fp/fp.h"
#include "frame/report.h"

namespace vorn::explog {
namespace {

template <fp::Sse T>
VORN_INLINE T reporting_sqrt(T x) {
  // The root is taken first, so that a negative argument raises its flag and the resulting NaN is
  // what gets reported.
  const T root = fp::sqrt(x);
  // This quiet comparison is false for a NaN and for -0, so both keep the root just computed and
  // nothing is reported.
  if (__builtin_isless(x, T{0})) [[unlikely]]
    return report(Error::sqrt_domain, root, x);
  return root;
}

VORN_RARE long double sqrtl_of_negative(long double x) {
  if (fp::is_nan_operand(x)) return fp::times_one(x);
  if (fp::is_zero(x)) return x;
  return report<long double>(Error::sqrt_domain, fp::invalid(), x);
}

}  // namespace

VORN_EXPORT double __libm_sqrt_ex(double x) { return reporting_sqrt(x); }
VORN_ALIAS(__bwr_sqrt, __libm_sqrt_ex);

VORN_EXPORT float __libm_sqrtf_ex(float x) { return reporting_sqrt(x); }
VORN_ALIAS(__libm_sqrtf_e7, __libm_sqrtf_ex);
VORN_ALIAS(__bwr_sqrtf, __libm_sqrtf_ex);

VORN_EXPORT long double __libm_sqrtl_ex(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_sqrtl_ex, x);
  // The sign bit also catches -0 and NaNs that carry a sign, which sqrtl_of_negative returns
  // before it reports anything below zero.
  if (fp::sign_bit(x)) [[unlikely]]
    return sqrtl_of_negative(x);
  return fp::sqrt(x);
}
VORN_ALIAS(__libm_square_root_x87, __libm_sqrtl_ex);

}  // namespace vorn::explog
