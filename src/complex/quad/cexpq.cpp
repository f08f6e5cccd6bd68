// The complex exponentials in binary128: e^z, 2^z = e^(z ln 2), 10^z = e^(z ln 10) and e^z - 1.
//
// For e^z - 1 with |x| < 1, the real part e^x cos y - 1 is expm1(x) cos y - 2 sin^2(y/2): both
// terms are accurate, so only their own difference can cancel.
#include "complex/quad/exponential.h"

namespace vorn::complex::quad {
namespace {

// From here on y ln 10 may leave the range, though a quarter of it cannot.
constexpr Quad largest_direct_angle_factor = 0x1p16382Q;

// sin 4t and cos 4t from sin t and cos t, by the double angle twice, for an angle 4t beyond the
// range.
VORN_RARE inline SineCosine quadrupled(Quad t) { return doubled(doubled(sincos(t))); }

// e^u (cos 4t + i sin 4t) for a finite angle 4t whose product overflows, and a u that may be
// infinite. t is y ln b / 4, whose rounding is that of y ln b, a quarter of it.
VORN_RARE inline Complex<Quad> exp_quadrupled(Quad u, Quad t) {
  const auto [sine, cosine] = quadrupled(t);
  if (!fp::is_infinite(u)) return exp_turned(u, {sine, cosine});
  if (fp::sign_bit(u)) return Complex<Quad>{mul(cosine, zero), mul(sine, zero)};
  return Complex<Quad>{mul(infinity, cosine), mul(infinity, sine)};
}

// Below this, y ln b may lie below the normal range, where its rounding loses the digits that a
// modulus above 1 brings back into it, or the whole angle.
constexpr Quad subnormal_angle_factor = 0x1p-16381Q;

// There sin(y ln b) is y ln b to within 2^-32000 of itself, and cos(y ln b) lies as far below 1.
// The angle is taken 2^256 times as large, normal, whose cosine rounds as that of the angle does,
// and the imaginary part is scaled back by one rounding: a directed rounding twice in the same
// direction is one.
constexpr Quad angle_magnification = 0x1p256Q;

VORN_RARE inline Complex<Quad> exp_of_tiny_angle(Quad u, Quad y, Quad log_of_base) {
  const Quad magnified = mul(mul(y, angle_magnification), log_of_base);  // the first product exact
  const auto [real, imaginary] = exp_turned(u, {magnified, __cosq(magnified)});
  return Complex<Quad>{real, mul(imaginary, 0x1p-256Q)};
}

template <Quad (*real_power)(Quad), Quad log_of_base>
VORN_INLINE Complex<Quad> power_of_base(Complex<Quad> z) {
  const auto& [x, y] = z;
  if (equal(y, zero)) return Complex<Quad>{real_power(x), y};
  if (fp::is_finite(y) && !fp::is_nan(x) && !fp::magnitude_below<largest_direct_angle_factor>(y))
      [[unlikely]] {
    const Quad quarter_angle = mul(mul(y, 0x1p-2Q), log_of_base);  // the first product exact
    if (!fp::magnitude_below<largest_direct_angle_factor>(quarter_angle))
      return exp_quadrupled(mul(log_of_base, x), quarter_angle);
  }
  if (!fp::is_finite(x) || !fp::is_finite(y)) [[unlikely]] {
    // Classed by x itself, whose product with ln b may overflow. The zero of 2^z and 10^z is
    // unsigned, as in the other formats.
    if (fp::is_infinite(x) && fp::sign_bit(x) && fp::is_infinite(y))
      return Complex<Quad>{zero, zero};
    // A NaN x is classed by y, whose product with ln b may underflow to zero.
    return exp_rare(x, fp::is_nan(x) ? y : mul(y, log_of_base));
  }
  if (fp::magnitude_below<subnormal_angle_factor>(y) && greater(x, zero)) [[unlikely]]
    return exp_of_tiny_angle(mul(log_of_base, x), y, log_of_base);
  // The rounding of y ln b moves the angle, by more the larger y is.
  return exp(mul(log_of_base, x), mul(y, log_of_base));
}

// Below this, 1 + x is e^x to within 2^-117.
constexpr Quad negligible_square = 0x1p-58Q;

VORN_INLINE Complex<Quad> exp_minus_one(Quad x, Quad y) {
  const Quad growth = __expm1q(x);
  const auto [sine, cosine] = sincos(y);
  const Quad half_angle_sine = __sinq(mul(y, half));  // exact, but where y is subnormal
  const Quad versine = mul(two, mul(half_angle_sine, half_angle_sine));
  return Complex<Quad>{sub(mul(growth, cosine), versine), mul(sine, add(growth, one))};
}

}  // namespace

VORN_EXPORT Complex<Quad> __cexpq(Complex<Quad> z) {
  const auto& [x, y] = z;
  const UnderflowOfParts underflow(x, y);
  const bool finite = fp::is_finite(x) && fp::is_finite(y);
  return underflow.settled(exp(x, y), finite, finite && !fp::is_zero(y));
}

template <Quad (*real_power)(Quad), Quad log_of_base>
VORN_INLINE Complex<Quad> power_with_flags(Complex<Quad> z) {
  const auto& [x, y] = z;
  const UnderflowOfParts underflow(x, y);
  const bool finite = fp::is_finite(x) && fp::is_finite(y);
  return underflow.settled(power_of_base<real_power, log_of_base>(z), finite,
                           finite && !fp::is_zero(y));
}

VORN_EXPORT Complex<Quad> __cexp2q(Complex<Quad> z) { return power_with_flags<__exp2q, ln2>(z); }
VORN_EXPORT Complex<Quad> __cexp10q(Complex<Quad> z) { return power_with_flags<__exp10q, ln10>(z); }

VORN_EXPORT Complex<Quad> __cexpm1q(Complex<Quad> z) {
  const auto& [x, y] = z;
  if (equal(y, zero)) return Complex<Quad>{__expm1q(x), y};
  // The real part vanishes only at 0, the imaginary part only where y does.
  const UnderflowOfParts underflow(x, y);
  const bool finite = fp::is_finite(x) && fp::is_finite(y);
  if (fp::magnitude_below<one>(x) &&
      (fp::is_finite(y) || fp::magnitude_below<negligible_square>(x)))
    return underflow.settled(exp_minus_one(x, y), finite, finite);
  const auto [real, imaginary] = exp(x, y);
  return underflow.settled(Complex<Quad>{sub(real, one), imaginary}, finite, finite);
}

}  // namespace vorn::complex::quad
