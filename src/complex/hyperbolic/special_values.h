// The hyperbolic functions where a part is zero, infinite or a NaN, or the real part is far out of
// range. For double and long double.
#pragma once

#include "complex/exp/special_values.h"

namespace vorn::complex {

enum class Hyperbolic : uint8_t { cosine, sine };

template <class T>
VORN_RARE Complex<T> ccosh_rare(T x, T y) {
  const T signed_zero = fp::negate_if(fp::sign_bit(x), zero_signed_as(y));
  if (fp::is_zero(y)) return Complex<T>{real::cosh(x), fp::is_nan(x) ? y : signed_zero};
  if (fp::is_finite(y))
    return Complex<T>{real::cosh(x) * real::cos(y), real::sinh(x) * sine_for_sign(y)};
  if (!fp::is_finite(x)) return Complex<T>{real::cosh(x), real::sin(y)};
  if (fp::is_zero(x)) return Complex<T>{real::cos(y), fp::is_nan(y) ? 0 : signed_zero};
  return Complex<T>{real::cos(y), real::sin(y)};
}

template <class T>
VORN_RARE Complex<T> csinh_rare(T x, T y) {
  if (fp::is_zero(y)) return Complex<T>{real::sinh(x), y};
  if (fp::is_finite(y))
    return Complex<T>{real::sinh(x) * real::cos(y),
                      real::cosh(x) * (fp::is_zero(x) ? real::sin(y) : sine_for_sign(y))};
  const T undefined = real::sin(y);
  return Complex<T>{is_finite_nonzero(x) ? x * undefined : real::sinh(x), undefined};
}

// ccosh or csinh of an ordinary argument whose real part is so large that both parts overflow.
template <Hyperbolic function, class T>
VORN_RARE Complex<T> overflowing(T x, T y) {
  const bool negative = fp::sign_bit(x);  // the sign of sinh x
  return cexp_rare_range(
      fp::abs(x), fp::negate_if(negative && function == Hyperbolic::sine, real::cos(y)),
      fp::negate_if(negative && function == Hyperbolic::cosine, sine_for_sign(y)));
}

// x is zero, infinite or a NaN, or y is not finite.
template <class T>
VORN_RARE Complex<T> ctanh_rare(T x, T y) {
  if (fp::is_nan(x)) {
    const T undefined = real::tanh(x);
    return Complex<T>{undefined, fp::is_zero(y) ? y : y * undefined};
  }
  if (fp::is_infinite(x)) {
    const T limit = real::tanh(x);
    if (!fp::is_nan(y))
      return Complex<T>{limit, zero_signed_as(fp::is_normal(y) ? real::tan(y) : y)};
    fp::evaluate(y * y);  // for a signalling NaN
    return Complex<T>{limit, 0};
  }
  if (fp::is_finite(y)) return Complex<T>{real::tanh(x), real::tan(y)};
  const T undefined = real::tan(y);
  return Complex<T>{undefined, undefined};
}

}  // namespace vorn::complex
