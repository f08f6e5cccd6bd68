// cos, sin and tan of x + iy in binary128:
//
//   cos z = cos x cosh y - i sin x sinh y,   sin z = sin x cosh y + i cos x sinh y,
//   tan z = (sin 2x + i sinh 2y) / (cos 2x + cosh 2y).
//
// The denominator of the tangent cancels where y is small and cos 2x near -1, and overflows where
// cosh 2y does; there, and where 2x would overflow, tan z is i conj(tanh(i conj z)), which is
// -i tanh(iz) with no part negated. Where a part is infinite or a NaN, cos z = cosh(iz),
// sin z = -i sinh(iz) and that form of tan z give the values and flags of the other formats.
#include "complex/quad/hyperbolic.h"

namespace vorn::complex::quad {
namespace {

// Beyond this, cosh 2y overflows.
constexpr Quad cosh_of_double_overflows = 5678;

}  // namespace

VORN_EXPORT Complex<Quad> __ccosq(Complex<Quad> z) {
  const auto& [x, y] = z;
  if (!fp::is_finite(x) || !fp::is_finite(y)) [[unlikely]]
    return __ccoshq(times_i(z));
  // On the imaginary axis a zero sine keeps an overflowing sinh y from making a NaN.
  if (fp::is_zero(x)) return Complex<Quad>{__coshq(y), zero_signed_by_product(negate(x), y)};
  const UnderflowOfParts underflow(x, y);
  const auto [sine, cosine] = angle_factors(x);
  const auto [real, imaginary] = hyperbolic_products(y, cosine, negate(sine));
  return underflow.settled(Complex<Quad>{real, imaginary}, true, !fp::is_zero(y));
}

VORN_EXPORT Complex<Quad> __csinq(Complex<Quad> z) {
  const auto& [x, y] = z;
  if (!fp::is_finite(x) || !fp::is_finite(y)) [[unlikely]]
    return rotated<__csinhq>(z);
  if (fp::is_zero(x)) return Complex<Quad>{x, __sinhq(y)};
  const UnderflowOfParts underflow(x, y);
  const auto [sine, cosine] = angle_factors(x);
  const auto [real, imaginary] = hyperbolic_products(y, sine, cosine);
  return underflow.settled(Complex<Quad>{real, imaginary}, true, !fp::is_zero(y));
}

VORN_EXPORT Complex<Quad> __ctanq(Complex<Quad> z) {
  const auto& [x, y] = z;
  if (!fp::is_finite(x) || !fp::is_finite(y) || fp::magnitude_below<one>(y) ||
      greater(fp::abs(y), cosh_of_double_overflows) || greater_equal(fp::abs(x), half_of_max))
    return swapped_through<__ctanhq>(z);
  const UnderflowOfParts underflow(x, y);
  const Quad u = mul(x, two);
  const Quad v = mul(y, two);
  const auto [sine, cosine] = sincos(u);
  Quad sinh_v, cosh_v;
  __sinhcoshq(v, &sinh_v, &cosh_v);
  const Quad d = add(cosine, cosh_v);
  Quad imaginary = div(sinh_v, d);
  if (lies_beside_one(imaginary) && !less(fp::abs(y), beside_one_from)) [[unlikely]]
    imaginary = part_beside_one(y, cosine, d);
  return underflow.settled(Complex<Quad>{div(sine, d), imaginary}, !fp::is_zero(x), true);
}

}  // namespace vorn::complex::quad
