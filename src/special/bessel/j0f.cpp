// J0(x) of a float, in double: a series in x^2 up to 0.25, then polynomials about the zeros of J0
// between those of J1, and beyond the fifth zero of J1 the asymptotic form.
#include <vorn/bessel.h>

#include "special/bessel/single.h"

namespace vorn::bessel {

VORN_EXPORT float __libm_j0f_ex(float x) {
  if (!fp::is_finite(x)) return fp::is_nan(x) ? fp::times_one(x) : 0.0f;
  const float magnitude = fp::abs(x);
  const double a = magnitude;
  if (magnitude >= j0f_breaks[4]) return static_cast<float>(float_asymptotic<true, 0>(a));
  if (magnitude >= j0f_breaks[0])
    return static_cast<float>(evaluate(a, j0f_pieces[piece_between(magnitude, j0f_breaks)]));
  if (magnitude >= 0.25f) return static_cast<float>(evaluate(a, j0f_first));
  // Below 2^-27, J0(x) = 1 - x^2/4 is 1 but for the rounding.
  if (magnitude < 0x1p-27f) return static_cast<float>(1 - a);
  const double y = a * a;
  return static_cast<float>(1 + y * fp::horner(y, j0f_series));
}

VORN_ALIAS(__bwr_j0f, __libm_j0f_ex);

}  // namespace vorn::bessel
