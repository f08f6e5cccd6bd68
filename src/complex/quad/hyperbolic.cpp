// cosh, sinh and tanh of x + iy in binary128:
//
//   cosh z = cosh x cos y + i sinh x sin y,   sinh z = sinh x cos y + i cosh x sin y,
//   tanh z = (b r s + i t) / (1 + b s^2),  t = tan y, b = 1 + t^2, s = sinh x, r = sqrt(1 + s^2),
//
// the last Kahan's. Zero, infinite and NaN parts get the values that C gives them.
#include "complex/quad/hyperbolic.h"

namespace vorn::complex::quad {
namespace {

// Beyond this, tanh x is 1 to within 2^-16000.
constexpr Quad tanh_is_one = 0x1.62e9bb80635d81d36125b64da4a6p11Q;  // asinh(max) / 4

// Below e^(2 this), a value lies below the normal range.
constexpr Quad half_log_of_smallest_normal = -0x1.62d918ce2421d65ff90ac8f4ce66p12Q;  // -8191 ln 2
constexpr Quad exp_of_double_is_normal = -half_log_of_smallest_normal;

VORN_INLINE Quad sine_or_subnormal(Quad y) { return fp::is_subnormal(y) ? y : __sinq(y); }

// sinh x = x (1 + x^2/6) is x itself far within an ulp where x is subnormal, and a directed
// rounding would take it to a neighbour, as much as 2^-48 away beside the pole where the
// tangent's formula multiplies it by b.
VORN_INLINE Quad sinh_or_subnormal(Quad x) { return fp::is_subnormal(x) ? x : __sinhq(x); }

// Beyond tanh_is_one, where s^2 would overflow, sin 2y / cosh 2x is 4 sin y cos y e^-2|x| to
// within a relative 2^-8190. Up to exp_of_double_is_normal that is the imaginary part, 4 sin y
// exact; beyond, e^-2|x| lies below the normal range, and the part is a zero in place of a value
// below 2^-16381.
VORN_RARE Quad vanishing_part(Quad x, Quad y, SineCosine wave) {
  const Quad sine = fp::is_subnormal(y) ? y : wave.sine;
  return mul(mul(mul(sine, 4), wave.cosine), __expq(mul(fp::abs(x), -2)));
}

// Whether the value that the zero stands for lies below the normal range.
VORN_RARE bool vanished_part_is_tiny(Quad x, Quad y, Quad cosine) {
  // 4 sin y first, which is exact and keeps a subnormal sine from vanishing against the cosine.
  const Quad size = __logq(fp::abs(mul(mul(sine_or_subnormal(y), 4), cosine)));
  return less(sub(mul(size, half), fp::abs(x)), half_log_of_smallest_normal);
}

// cos 2y, from cos itself where 2y is finite, so that it keeps its relative error beside a zero.
VORN_RARE Quad double_angle_cosine(Quad y) {
  if (fp::magnitude_below<half_of_max>(y)) return __cosq(mul(y, two));
  const SineCosine wave = sincos(y);
  return mul(sub(wave.cosine, wave.sine), add(wave.cosine, wave.sine));
}

VORN_RARE Complex<Quad> cosh_rare(Quad x, Quad y) {
  if (fp::is_zero(y))
    return Complex<Quad>{__coshq(x), fp::is_nan(x) ? y : zero_signed_by_product(x, y)};
  if (!fp::is_finite(y)) {
    if (!fp::is_finite(x)) return Complex<Quad>{__coshq(x), __sinq(y)};
    if (fp::is_zero(x))
      return Complex<Quad>{__cosq(y), fp::is_nan(y) ? zero : zero_signed_by_product(x, y)};
    return Complex<Quad>{__cosq(y), __sinq(y)};
  }
  return Complex<Quad>{mul(__coshq(x), __cosq(y)), mul(__sinhq(x), sine_or_subnormal(y))};
}

VORN_RARE Complex<Quad> sinh_rare(Quad x, Quad y) {
  if (fp::is_zero(y)) return Complex<Quad>{__sinhq(x), y};
  if (!fp::is_finite(y)) {
    const Quad real = is_finite_nonzero(x) ? mul(x, __sinq(y)) : __sinhq(x);
    return Complex<Quad>{real, __sinq(y)};
  }
  const Quad sine = fp::is_finite(x) ? __sinq(y) : sine_or_subnormal(y);
  return Complex<Quad>{mul(__sinhq(x), __cosq(y)), mul(__coshq(x), sine)};
}

VORN_RARE Complex<Quad> tanh_rare(Quad x, Quad y) {
  if (fp::is_nan(x)) {
    const Quad real = __tanhq(x);
    return Complex<Quad>{real, fp::is_zero(y) ? mul(zero, y) : mul(y, real)};
  }
  if (fp::is_infinite(x)) {
    const Quad real = __tanhq(x);
    if (fp::is_nan(y)) {
      fp::evaluate(mul(y, y));  // for a signalling NaN
      return Complex<Quad>{real, zero};
    }
    if (fp::is_infinite(y)) return Complex<Quad>{real, zero_signed_as(y)};
    return Complex<Quad>{real, mul(zero, fp::is_normal(y) ? __tanq(y) : y)};
  }
  if (fp::is_zero(x) && fp::is_finite(y)) return Complex<Quad>{__tanhq(x), __tanq(y)};
  const Quad undefined = __tanq(y);
  return Complex<Quad>{undefined, undefined};
}

Complex<Quad> hyperbolic_tangent(Quad x, Quad y) {
  const UnderflowOfParts underflow(x, y);
  if (!is_finite_nonzero(x) || !fp::is_finite(y)) [[unlikely]]
    return underflow.settled(tanh_rare(x, y), false,
                             fp::is_finite(x) && fp::is_finite(y) && !fp::is_zero(y));
  if (greater(fp::abs(x), tanh_is_one)) {
    // The sign of the imaginary part is that of sin 2y.
    const SineCosine wave = sincos(y);
    if (less(fp::abs(x), exp_of_double_is_normal))
      return underflow.settled({__copysignq(one, x), vanishing_part(x, y, wave)}, false,
                               !fp::is_zero(y));
    const Complex<Quad> result = {__copysignq(one, x),
                                  zero_signed_by_product(wave.sine, wave.cosine)};
    return underflow.settled(result, false,
                             !fp::is_zero(y) && vanished_part_is_tiny(x, y, wave.cosine));
  }
  const Quad t = __tanq(y);
  const Quad b = add(one, mul(t, t));
  const Quad s = sinh_or_subnormal(x);
  const Quad r = sqrt_to_nearest<fp::Probe::inexact>(add(one, mul(s, s)));  // x is not 0
  if (fp::is_infinite(t)) return underflow.settled({div(r, s), div(one, t)}, true, true);
  const Quad d = add(one, mul(mul(b, s), s));
  Quad real = div(mul(mul(b, r), s), d);
  // cosh 2x + cos 2y = 2 (s^2 + cos^2 y) = 2 d / b.
  if (lies_beside_one(real) && !less(fp::abs(x), beside_one_from)) [[unlikely]]
    real = part_beside_one(x, double_angle_cosine(y), div(mul(d, two), b));
  return underflow.settled({real, div(t, d)}, true, !fp::is_zero(y));
}

}  // namespace

VORN_EXPORT Complex<Quad> __ccoshq(Complex<Quad> z) {
  const auto& [x, y] = z;
  const UnderflowOfParts underflow(x, y);
  if (!is_ordinary(x, y)) [[unlikely]]
    return underflow.settled(cosh_rare(x, y), fp::is_finite(x) && fp::is_finite(y), false);
  const auto [sine, cosine] = angle_factors(y);
  const auto [real, imaginary] = hyperbolic_products(x, cosine, sine);
  return underflow.settled(Complex<Quad>{real, imaginary}, true, true);
}

VORN_EXPORT Complex<Quad> __csinhq(Complex<Quad> z) {
  const auto& [x, y] = z;
  const UnderflowOfParts underflow(x, y);
  if (!is_ordinary(x, y)) [[unlikely]] {
    const bool finite = fp::is_finite(x) && fp::is_finite(y);
    return underflow.settled(sinh_rare(x, y), finite && !fp::is_zero(x), finite && !fp::is_zero(y));
  }
  const auto [sine, cosine] = angle_factors(y);
  const auto [imaginary, real] = hyperbolic_products(x, sine, cosine);
  return underflow.settled(Complex<Quad>{real, imaginary}, true, true);
}

VORN_EXPORT Complex<Quad> __ctanhq(Complex<Quad> z) {
  const auto& [x, y] = z;
  return hyperbolic_tangent(x, y);
}

// +0 with the sign sign(a) XOR sign(b), for two binary128 values passed as integers.
VORN_EXPORT uint128_t __ctanhq_xorsign(uint128_t a, uint128_t b) {
  return (a ^ b) & fp::Format<Quad>::sign_mask;
}

}  // namespace vorn::complex::quad
