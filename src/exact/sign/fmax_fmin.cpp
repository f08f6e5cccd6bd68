// The larger and the smaller of two values, where a NaN counts as a missing one. Of equal values,
// zeros of either sign among them, the second is returned; fmaxl alone prefers +0.
#include <vorn/exact.h>

#include "exact/operands.h"

namespace vorn::exact {
namespace {

using fp::maximum, fp::minimum;

// A NaN raises no flag, and the second of two is returned as it is.
template <auto choose, class T>
VORN_INLINE T testing_bits(T x, T y) {
  if (fp::is_nan(x)) return y;
  if (fp::is_nan(y)) return x;
  return choose(x, y);
}

// A signalling NaN raises invalid, and the second of two NaNs is made quiet.
template <auto choose, class T>
VORN_INLINE T comparing(T x, T y) {
  if (!unordered(x, y)) [[likely]]
    return choose(x, y);
  if (!fp::is_nan(x)) return x;
  return fp::is_nan(y) ? y + y : y;
}

// An operand that the x87 rejects counts as its default NaN, with invalid.
VORN_RARE long double beside_nan(long double x, long double y) {
  x = fp::screened_operand(x);
  y = fp::screened_operand(y);
  const long double nan = fp::opaque(combine_nans(x, y));
  if (!fp::is_nan(x)) return x;
  return fp::is_nan(y) ? nan : y;
}

// By a conditional move between the registers, which needs no branch and no third load.
VORN_INLINE long double select(bool first, long double x, long double y) { return first ? x : y; }

}  // namespace

VORN_EXPORT double __libm_fmax_ex(double x, double y) {
  return testing_bits<maximum<double>>(x, y);
}
VORN_ALIAS(__bwr_fmax, __libm_fmax_ex);
VORN_EXPORT double __libm_fmax_e7(double x, double y) { return comparing<maximum<double>>(x, y); }

VORN_EXPORT float __libm_fmaxf_ex(float x, float y) { return testing_bits<maximum<float>>(x, y); }
VORN_ALIAS(__bwr_fmaxf, __libm_fmaxf_ex);
VORN_EXPORT float __libm_fmaxf_e7(float x, float y) { return comparing<maximum<float>>(x, y); }

// The comparison finds NaNs and the operands that the x87 rejects alike, raising invalid for the
// latter and for a signalling NaN.
VORN_EXPORT long double fmaxl(long double x, long double y) {
  if (unordered(x, y)) [[unlikely]]
    return beside_nan(x, y);
  const bool larger = fp::opaque(x > y);
  if (x == y) [[unlikely]]
    return fp::sign_bit(y) ? x : y;
  return select(larger, x, y);
}

VORN_EXPORT double __libm_fmin_ex(double x, double y) {
  return testing_bits<minimum<double>>(x, y);
}
VORN_ALIAS(__bwr_fmin, __libm_fmin_ex);
VORN_EXPORT double __libm_fmin_e7(double x, double y) { return comparing<minimum<double>>(x, y); }

VORN_EXPORT float __libm_fminf_ex(float x, float y) { return testing_bits<minimum<float>>(x, y); }
VORN_ALIAS(__bwr_fminf, __libm_fminf_ex);
VORN_EXPORT float __libm_fminf_e7(float x, float y) { return comparing<minimum<float>>(x, y); }

VORN_EXPORT long double fminl(long double x, long double y) {
  if (unordered(x, y)) [[unlikely]]
    return beside_nan(x, y);
  return select(x < y, x, y);
}

}  // namespace vorn::exact
