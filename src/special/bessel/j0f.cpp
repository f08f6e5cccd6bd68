// J0(x) of a float, in double: series in x^2 up to 0.25, then polynomials about the zeros of J0
// between those of J1, and beyond the fifth zero of J1 the asymptotic form.
#include <vorn/bessel.h>

#include "special/bessel/single.h"

namespace vorn::special::bessel {
namespace {

// About the first zero, from 0.25: the odd and the even powers each in two chains of t^4.
VORN_INLINE double first_piece(double a) {
  const auto& c = j0f_first.c;
  const double t = a - j0f_first.centre;
  const double t2 = t * t;
  const double t4 = t2 * t2;
  const double odd =
      (fp::horner_strided<5, 4>(t4, c) * t4 + fp::horner_strided<3, 4>(t4, c) * t2) + c[1];
  const double even =
      (fp::horner_strided<4, 4>(t4, c) * t4 + fp::horner_strided<2, 4>(t4, c) * t2) + c[0];
  return t * odd + even;
}

}  // namespace

VORN_EXPORT float __libm_j0f_ex(float x) {
  if (!fp::is_finite(x)) return fp::is_nan(x) ? fp::times_one(x) : 0.0f;
  const float magnitude = fp::abs(x);
  const double a = magnitude;
  if (magnitude >= j0f_breaks[4]) return static_cast<float>(float_asymptotic<Kind::first, 0>(a));
  if (magnitude >= j0f_breaks[0])
    return static_cast<float>(in_four_chains(a, j0f_pieces[piece_between(magnitude, j0f_breaks)]));
  if (magnitude >= 0.25f) return static_cast<float>(first_piece(a));
  if (magnitude >= 0x1p-8f) {
    const auto& c = j0f_series;
    const double y = a * a;
    const double y2 = y * y;
    return static_cast<float>(((c[3] * y2 + c[1]) * y2 + (c[2] * y2 + c[0]) * y) + 1);
  }
  if (magnitude >= 0x1p-14f) {
    const double y = a * a;
    return static_cast<float>((j0f_short_series[1] * y + j0f_short_series[0]) * y + 1);
  }
  // Below 2^-14, J0(x) = 1 - x^2/4 lies within half a place of 1: 1 - x^2 rounds as it does, and
  // below 2^-27 so does 1 - |x|.
  if (magnitude >= 0x1p-27f) return 1.0f - x * x;
  return static_cast<float>(1 - a);
}

VORN_ALIAS(__bwr_j0f, __libm_j0f_ex);

}  // namespace vorn::special::bessel
