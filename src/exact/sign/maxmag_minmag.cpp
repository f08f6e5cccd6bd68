// The argument of larger, and of smaller, magnitude. Between equal magnitudes the values decide,
// and between equal values x is returned. A NaN counts as a missing value, but even a quiet one
// raises invalid.
#include <vorn/exact.h>

#include "exact/operands.h"

namespace vorn::exact {
namespace {

template <class T>
VORN_RARE T beside_nan(T x, T y) {
  fp::raise_invalid<T>();
  return fp::times_one(fp::is_nan(x) ? y : x);
}

template <class T>
VORN_INLINE T larger_magnitude(T x, T y) {
  if (unordered(x, y)) return beside_nan(x, y);
  if (fp::abs(x) == fp::abs(y)) return fp::maximum(y, x);
  return fp::select(fp::abs(x) > fp::abs(y), x, y);
}

template <class T>
VORN_INLINE T smaller_magnitude(T x, T y) {
  if (unordered(x, y)) return beside_nan(x, y);
  if (fp::abs(x) == fp::abs(y)) return fp::minimum(y, x);
  return fp::select(fp::abs(x) < fp::abs(y), x, y);
}

}  // namespace

VORN_EXPORT double __libm_maxmag_ex(double x, double y) { return larger_magnitude(x, y); }
VORN_ALIAS(__libm_maxmag_l9, __libm_maxmag_ex);
VORN_EXPORT float __libm_maxmagf_ex(float x, float y) { return larger_magnitude(x, y); }
VORN_ALIAS(__libm_maxmagf_l9, __libm_maxmagf_ex);

VORN_EXPORT double __libm_minmag_ex(double x, double y) { return smaller_magnitude(x, y); }
VORN_ALIAS(__libm_minmag_l9, __libm_minmag_ex);
VORN_EXPORT float __libm_minmagf_ex(float x, float y) { return smaller_magnitude(x, y); }
VORN_ALIAS(__libm_minmagf_l9, __libm_minmagf_ex);

}  // namespace vorn::exact
