// b^(x + iy) = b^x (cos(y ln b) + i sin(y ln b)) in double, for b = e, 2 and 10, for any argument.
//
// Where x is moderate, the kernels give b^x and the sine and the cosine as pairs, and each part is
// their product rounded once, with the power of two that keeps b^x in range. Beyond that, both
// parts overflow or underflow, and only the signs of the cosine and the sine count.
#pragma once

#include "complex/exp/special_values.h"
#include "complex/scaling.h"
#include "explog/kernels.h"
#include "trig/kernels.h"

namespace vorn::complex {

// Beyond |x| = 2^limit_exponent, b^x overflows or underflows, and the kernel serves no longer.
template <Base base>
inline constexpr int limit_exponent = base == Base::e     ? 11
                                      : base == Base::two ? 12
                                                          : 10;

// The pairs of sin(y ln b) and cos(y ln b), and the exponent of the sine's scale.
struct Angle {
  libm_k64_pair sine;
  libm_k64_pair cosine;
  int sine_exponent;
};

template <Base base>
VORN_INLINE Angle angle_of(double y) {
  Angle angle;
  if constexpr (base == Base::e) {
    __libm_sincos_k64(&angle.sine, &angle.cosine, y);
    angle.sine_exponent = 0;
  } else {
    const auto kernel = base == Base::two ? __libm_sincosln2_k64 : __libm_sincosln10_k64;
    angle.sine_exponent = fp::exponent(kernel(&angle.sine, &angle.cosine, y));
  }
  return angle;
}

template <Base base>
VORN_INLINE void power_of(int* k, libm_k64_pair* power, double x) {
  if constexpr (base == Base::e)
    __libm_exp_k64(k, power, x);
  else if constexpr (base == Base::two)
    __libm_exp2_k64(k, power, x);
  else
    __libm_exp10_k64(k, power, x);
}

// y finite and non-zero, x zero, infinite or a NaN.
template <Base base>
VORN_INLINE Complex<double> exp_of_unscaled_modulus(double x, double y) {
  if constexpr (base == Base::e) {
    return exp_rare_modulus(x, y);
  } else {
    const auto [sine, cosine, sine_exponent] = angle_of<base>(y);
    const double modulus = real_power<base>(x);
    if (fp::is_zero(x))
      return Complex<double>{cosine.hi + cosine.lo, scaled_product(sine_exponent, {1, 0}, sine)};
    return Complex<double>{cosine.hi * modulus, modulus * sine.hi};
  }
}

struct ExpHalves {
  ScaledHalves re;
  ScaledHalves im;
};

// x and y finite and non-zero, |x| below 2^limit_exponent: each part before its rounding. The
// heads of the pairs are finite and non-zero there.
template <Base base>
VORN_INLINE ExpHalves exp_halves(double x, double y) {
  int k;
  libm_k64_pair power;
  power_of<base>(&k, &power, x);
  const auto [sine, cosine, sine_exponent] = angle_of<base>(y);
  return {scaled_halves(k, power, cosine), scaled_halves(k + sine_exponent, power, sine)};
}

// x and y finite and non-zero.
template <Base base>
VORN_INLINE Complex<double> exp_of_ordinary(double x, double y) {
  if (!fp::magnitude_below<fp::pow2(limit_exponent<base>)>(x)) [[unlikely]] {
    if constexpr (base == Base::e) return cexp_rare_range(x, real::cos(y), sine_for_sign(y));
    const auto [sine, cosine, sine_exponent] = angle_of<base>(y);
    return cexp_rare_range(x, cosine.hi, sine.hi);
  }
  const auto [re, im] = exp_halves<base>(x, y);
  return Complex<double>{rounded(re), rounded(im)};
}

template <Base base>
VORN_INLINE Complex<double> general_exp(double x, double y) {
  if (!is_finite_nonzero(y)) return flag_subnormal(exp_rare_angle<base>(x, y));
  if (!is_finite_nonzero(x)) return flag_subnormal(exp_of_unscaled_modulus<base>(x, y));
  return flag_subnormal(exp_of_ordinary<base>(x, y));
}

}  // namespace vorn::complex
