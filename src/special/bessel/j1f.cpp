// J1(x) of a float, in double, as J0 is computed; J1(-x) = -J1(x). Below the first zero of J0 it
// is x times a polynomial in x^2.
#include <vorn/bessel.h>

#include "special/bessel/single.h"
#include "special/bessel/special_values.h"

namespace vorn::bessel {
namespace {

VORN_INLINE double j1_of_magnitude(float magnitude) {
  const double a = magnitude;
  if (magnitude >= j1f_breaks[5]) return float_asymptotic<true, 1>(a);
  if (magnitude >= j1f_breaks[0])
    return evaluate(a, j1f_pieces[piece_between(magnitude, j1f_breaks)]);
  return a * fp::horner(a * a, j1f_series);
}

}  // namespace

VORN_EXPORT float __libm_j1f_ex(float x) {
  if (!fp::is_finite(x)) return fp::is_nan(x) ? fp::times_one(x) : fp::copy_sign(0.0f, x);
  if (fp::magnitude_below<0x1p-27f>(x)) return fp::is_zero(x) ? x : half_toward_zero(x);
  return static_cast<float>(fp::negate_if(fp::sign_bit(x), j1_of_magnitude(fp::abs(x))));
}

VORN_ALIAS(__bwr_j1f, __libm_j1f_ex);

}  // namespace vorn::bessel
