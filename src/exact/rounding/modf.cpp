// x = whole + fraction, exactly. Both have the sign of x, even where they are zero.
#include <vorn/exact.h>

#include "exact/rounding/binary_point.h"

namespace vorn::exact {
namespace {

// The sign is set apart from the subtraction, whose zero takes that of the rounding direction.
template <class T>
VORN_INLINE T fraction_beyond(const T& x, T whole) {
  if constexpr (fp::Extended<T>)
    return fixed_point(x).fraction == 0 ? signed_as(x, 0) : at_full_precision<sum<T>>(x, -whole);
  else
    return fp::copy_sign(x - whole, x);
}

template <class T>
VORN_INLINE T split_at_point(const T& x, T* whole) {
  if (straddles_point(x)) [[likely]] {
    if (lacks_leading_bit(x)) [[unlikely]]
      return *whole = fp::invalid<T>();
    *whole = to_integral(x, false);
    return fraction_beyond(x, *whole);
  }
  if (fp::magnitude_below<1>(x)) {
    if (is_rejected(x)) [[unlikely]]
      return *whole = fp::invalid<T>();
    *whole = signed_as(x, 0);
    return x;
  }
  // The x87 makes the default NaN, with invalid, of an operand that it rejects.
  if (fp::is_nan_operand(x)) return *whole = pass_on<Nans::quieted>(x);
  *whole = x;
  return signed_as(x, 0);
}

}  // namespace

VORN_EXPORT double __libm_modf_ex(double x, double* whole) {
  return split_at_point(fp::times_one(x), whole);
}
VORN_EXPORT double __libm_modf_e7(double x, double* whole) { return split_at_point(x, whole); }
VORN_ALIAS(__bwr_modf, __libm_modf_e7);

VORN_EXPORT float __libm_modff_ex(float x, float* whole) {
  return split_at_point(fp::times_one(x), whole);
}
VORN_ALIAS(__bwr_modff, __libm_modff_ex);

VORN_EXPORT long double modfl(long double x, long double* whole) {
  return split_at_point(x, whole);
}

}  // namespace vorn::exact
