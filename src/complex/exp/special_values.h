// b^(x + iy) where a part is zero, infinite or a NaN, or x is far out of range. For double and long
// double.
#pragma once

#include "complex/parts.h"
#include "complex/real.h"

namespace vorn::complex {

template <Base base, class T>
VORN_INLINE T real_power(T x) {
  if constexpr (base == Base::e)
    return real::exp(x);
  else if constexpr (base == Base::two)
    return real::exp2(x);
  else
    return real::exp10(x);
}

// y is zero, infinite or a NaN.
template <Base base, class T>
VORN_RARE Complex<T> exp_rare_angle(T x, T y) {
  if (fp::is_zero(y)) return Complex<T>{real_power<base>(x), y};
  if (fp::is_finite(x)) {
    const T undefined = real::sin(y);
    return Complex<T>{undefined, undefined};
  }
  if (fp::is_nan(x)) return Complex<T>{x * x, y * (x * x)};
  if (!fp::sign_bit(x)) return Complex<T>{real_power<base>(x), real::sin(y)};
  if constexpr (base == Base::e) return Complex<T>{0, zero_signed_as(y)};
  fp::evaluate(y * y);  // for a signalling NaN
  return Complex<T>{0, 0};
}

// sin y, as the factor of a value that is infinite, zero or a NaN. A subnormal y serves as it is,
// since its sine would underflow.
template <class T>
VORN_INLINE T sine_for_sign(T y) {
  return fp::is_subnormal(y) ? y : real::sin(y);
}

// e^(x + iy) for a finite non-zero y, where x is zero, infinite or a NaN.
template <class T>
VORN_RARE Complex<T> exp_rare_modulus(T x, T y) {
  const T modulus = real::exp(x);
  return Complex<T>{modulus * real::cos(y),
                    modulus * (fp::is_zero(x) ? real::sin(y) : sine_for_sign(y))};
}

// Both parts overflow if x is positive, and else underflow. Only the signs of the cosine and the
// sine count: a product with them would take the largest finite value back into the range.
template <class T>
VORN_INLINE Complex<T> cexp_rare_range(T x, T cosine, T sine) {
  if (fp::sign_bit(x))
    return Complex<T>{fp::underflow<T>(fp::sign_bit(cosine)), fp::underflow<T>(fp::sign_bit(sine))};
  return Complex<T>{fp::overflow<T>(fp::sign_bit(cosine)), fp::overflow<T>(fp::sign_bit(sine))};
}

}  // namespace vorn::complex
