// cos, sin and tan of x + iy in binary128:
//
//   cos z = cos x cosh y - i sin x sinh y,   sin z = sin x cosh y + i cos x sinh y,
//   tan z = (sin 2x + i sinh 2y) / (cos 2x + cosh 2y).
//
// The denominator of the tangent cancels where y is small and cos 2x near -1, and overflows where
// cosh 2y does; there, and where 2x would overflow, tan z is -i tanh(iz).
#include "complex/quad/hyperbolic.h"

namespace vorn::complex::quad {
namespace {

// Beyond this, cosh 2y overflows.
constexpr Quad cosh_of_double_overflows = 5678;
constexpr Quad half_of_max = 0x1.ffffffffffffffffffffffffffffp16382Q;

// The special values of the cosine and the sine: x or y is infinite or a NaN.
template <bool cosine>
VORN_RARE Complex<Quad> circular_special(Quad x, Quad y) {
  if (fp::is_nan(x) || fp::is_nan(y)) {
    if (equal(y, zero)) return Complex<Quad>{mul(x, x), zero};
    return Complex<Quad>{mul(x, y), mul(x, y)};
  }
  if (fp::is_infinite(x)) return Complex<Quad>{default_nan, equal(y, zero) ? zero : default_nan};
  const bool negative_y = fp::sign_bit(y);
  if constexpr (cosine) {
    if (equal(x, zero)) return Complex<Quad>{infinity, default_nan};
    const Quad growth = negative_y ? negate(infinity) : infinity;
    return Complex<Quad>{mul(__cosq(x), infinity), mul(negate(growth), __sinq(x))};
  } else {
    const Quad growth = negative_y ? negate(infinity) : infinity;
    if (equal(x, zero)) return Complex<Quad>{default_nan, growth};
    return Complex<Quad>{mul(__sinq(x), infinity), mul(growth, __cosq(x))};
  }
}

VORN_RARE Complex<Quad> tan_special(Quad x, Quad y) {
  const Quad unit = fp::sign_bit(y) ? minus_one : one;
  if (fp::is_nan(x) || fp::is_nan(y)) {
    if (equal(x, zero)) return Complex<Quad>{zero, mul(y, y)};
    if (fp::is_infinite(y)) return Complex<Quad>{zero, unit};
    return Complex<Quad>{mul(y, x), mul(y, x)};
  }
  if (fp::is_infinite(x)) {
    if (!fp::is_infinite(y)) return Complex<Quad>{default_nan, default_nan};
    return Complex<Quad>{fp::sign_bit(x) ? negate(zero) : zero, unit};
  }
  const auto [sine, cosine] = sincos(x);
  return Complex<Quad>{mul(mul(sine, cosine), zero), unit};
}

}  // namespace

VORN_EXPORT Complex<Quad> __ccosq(Complex<Quad> z) {
  const auto& [x, y] = z;
  if (!fp::is_finite(x) || !fp::is_finite(y)) [[unlikely]]
    return circular_special<true>(x, y);
  const auto [sine, cosine] = sincos(x);
  const auto [real, imaginary] = hyperbolic_products(y, cosine, negate(sine));
  return Complex<Quad>{real, imaginary};
}

VORN_EXPORT Complex<Quad> __csinq(Complex<Quad> z) {
  const auto& [x, y] = z;
  if (!fp::is_finite(x) || !fp::is_finite(y)) [[unlikely]]
    return circular_special<false>(x, y);
  const auto [sine, cosine] = sincos(x);
  const auto [real, imaginary] = hyperbolic_products(y, sine, cosine);
  return Complex<Quad>{real, imaginary};
}

VORN_EXPORT Complex<Quad> __ctanq(Complex<Quad> z) {
  const auto& [x, y] = z;
  if (!fp::is_finite(x) || !fp::is_finite(y)) [[unlikely]]
    return tan_special(x, y);
  if (fp::magnitude_below<one>(y) || greater(fp::abs(y), cosh_of_double_overflows) ||
      greater_equal(fp::abs(x), half_of_max))
    return over_i(__ctanhq(times_i(z)));
  const Quad u = mul(x, two);
  const Quad v = mul(y, two);
  const auto [sine, cosine] = sincos(u);
  Quad sinh_v, cosh_v;
  __sinhcoshq(v, &sinh_v, &cosh_v);
  const Quad d = add(cosine, cosh_v);
  return Complex<Quad>{div(sine, d), div(sinh_v, d)};
}

}  // namespace vorn::complex::quad
