// J1(x) of a float, in double, as J0 is computed; J1(-x) = -J1(x). Below 0.25 it is a series in
// h = x/2, and from there to the first zero of J0 a polynomial in x.
#include <vorn/bessel.h>

#include "special/bessel/single.h"
#include "special/bessel/special_values.h"

namespace vorn::special::bessel {
namespace {

// The powers a to a^12, in four chains of a^4.
VORN_INLINE double first_piece(double a) {
  const auto& c = j1f_first;
  const double y = a * a;
  const double z = y * y;
  const double b3 = fp::horner_strided<3, 4>(z, c) * z;
  const double b1 = fp::horner_strided<1, 4>(z, c) * y;
  const double b2 = fp::horner_strided<2, 4>(z, c) * y * a;
  const double b0 = fp::horner_strided<0, 4>(z, c) * a;
  return (b3 + b1) + (b2 + b0);
}

VORN_INLINE double j1_of_magnitude(float magnitude) {
  const double a = magnitude;
  if (magnitude >= j1f_breaks[5]) return float_asymptotic<Kind::first, 1>(a);
  if (magnitude >= j1f_breaks[0])
    return in_four_chains(a, j1f_pieces[piece_between(magnitude, j1f_breaks)]);
  return first_piece(a);
}

// h (1 + c0 h^2 + c1 h^4 + ...), with the sign of x in h.
VORN_INLINE float series(float x) {
  const auto& c = j1f_series;
  const double h = x * 0.5f;
  const double h2 = h * h;
  if (fp::magnitude_below<0x1p-8f>(x)) return static_cast<float>((c[1] * h2 + c[0]) * h2 * h + h);
  const double h4 = h2 * h2;
  return static_cast<float>(((c[3] * h4 + c[1]) * h4 + (c[2] * h4 + c[0]) * h2) * h + h);
}

}  // namespace

VORN_EXPORT float __libm_j1f_ex(float x) {
  if (!fp::is_finite(x)) return fp::is_nan(x) ? fp::times_one(x) : fp::copy_sign(0.0f, x);
  if (fp::magnitude_below<0x1p-27f>(x)) return fp::is_zero(x) ? x : half_toward_zero(x);
  if (fp::magnitude_below<0.25f>(x)) return series(x);
  return static_cast<float>(fp::negate_if(fp::sign_bit(x), j1_of_magnitude(fp::abs(x))));
}

VORN_ALIAS(__bwr_j1f, __libm_j1f_ex);

}  // namespace vorn::special::bessel
