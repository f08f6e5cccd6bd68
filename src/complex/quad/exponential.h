// e^(x + iy) = e^x (cos y + i sin y) in binary128, which the other exponentials, the power and the
// hyperbolic functions build on.
#pragma once

#include "complex/quad/arithmetic.h"

namespace vorn::complex::quad {

// Between these, e^x is normal and finite.
inline constexpr Quad lowest_plain_exponent = -11355;
inline constexpr Quad highest_plain_exponent = 11356;

// Below this, e^(x/2) is normal and finite.
inline constexpr Quad largest_halved_exponent = 22710;

// e^x as a power of a normal number, for |x| beyond those limits: e^(x/2) squared, or e^(x/4) to
// the fourth where even e^(x/2) would leave the range.
struct ExpInParts {
  Quad root;
  bool fourth_power;

  // factor * e^x, or factor * e^x / 2, which leaves the range only if its own value does. Each
  // rounding, and the error of the root in each factor, adds up to half an ulp.
  VORN_INLINE Quad times(Quad factor, bool halved = false) const {
    Quad product = mul(factor, root);
    if (halved) product = mul(product, half);  // exact, since the root is large or the result 0
    product = mul(product, root);
    return fourth_power ? mul(mul(product, root), root) : product;
  }
};

VORN_INLINE ExpInParts exp_in_parts(Quad x) {
  const bool fourth_power = !fp::magnitude_below<largest_halved_exponent>(x);
  return {__expq(mul(x, fourth_power ? 0x1p-2Q : half)), fourth_power};  // exact quotients
}

// The parts where x or y is infinite or a NaN. An infinite angle makes the sine and the cosine
// undefined, so it raises invalid, as in the other formats.
VORN_RARE inline Complex<Quad> exp_rare(Quad x, Quad y) {
  if (fp::is_nan(x)) {
    const Quad undefined = mul(x, y);
    return Complex<Quad>{undefined, fp::is_zero(y) ? y : undefined};
  }
  if (fp::is_finite(x)) {
    if (fp::is_nan(y)) return Complex<Quad>{mul(x, y), mul(x, y)};
    return Complex<Quad>{invalid_nan(), default_nan};
  }
  if (fp::sign_bit(x)) {
    if (fp::is_nan(y)) return Complex<Quad>{zero, zero};
    if (fp::is_infinite(y)) return Complex<Quad>{zero, zero_signed_as(y)};
    const auto [sine, cosine] = angle_factors(y);
    return Complex<Quad>{mul(cosine, zero), mul(sine, zero)};
  }
  if (fp::is_nan(y)) return Complex<Quad>{infinity, mul(y, y)};
  if (fp::is_infinite(y)) return Complex<Quad>{infinity, invalid_nan()};
  if (fp::is_zero(y)) return Complex<Quad>{infinity, y};
  const auto [sine, cosine] = angle_factors(y);
  return Complex<Quad>{mul(infinity, cosine), mul(infinity, sine)};
}

// e^x (cos y + i sin y) for a finite x, with the sine and cosine of y given.
VORN_INLINE Complex<Quad> exp_turned(Quad x, SineCosine factors) {
  const auto [sine, cosine] = factors;
  if (greater(x, lowest_plain_exponent) && less(x, highest_plain_exponent)) {
    const Quad modulus = __expq(x);
    return Complex<Quad>{mul(cosine, modulus), mul(sine, modulus)};
  }
  const ExpInParts modulus = exp_in_parts(x);
  return Complex<Quad>{modulus.times(cosine), modulus.times(sine)};
}

// e^x (cos y + i sin y) for finite x and y. A zero y is the imaginary part, with its sign.
VORN_INLINE Complex<Quad> exp_finite(Quad x, Quad y) {
  if (fp::is_zero(y)) return Complex<Quad>{__expq(x), y};
  return exp_turned(x, angle_factors(y));
}

VORN_INLINE Complex<Quad> exp(Quad x, Quad y) {
  if (!fp::is_finite(x) || !fp::is_finite(y)) [[unlikely]]
    return exp_rare(x, y);
  return exp_finite(x, y);
}

}  // namespace vorn::complex::quad
