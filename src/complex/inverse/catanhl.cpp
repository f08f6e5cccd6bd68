// atanh(x + iy) = ln(((1 + x)^2 + y^2) / ((1 - x)^2 + y^2)) / 4 + i atan2(2y, 1 - x^2 - y^2) / 2,
// in long double.
//
// Every term is a pair with an exponent of its own, so nothing overflows or underflows. The real
// part is log1p(4x / ((1 - x)^2 + y^2)) where that quotient exceeds -3/4, and the logarithm of the
// whole ratio otherwise. Near the unit circle, where 1 - x^2 - y^2 cancels, the angle is
// atan2(|y|, 1 + |x|) + atan2(|y|, 1 - |x|) instead.
#include <vorn/hyperbolic.h>

#include "complex/parts.h"
#include "complex/real.h"
#include "complex/scaled.h"
#include "explog/kernels.h"
#include "invtrig/kernels.h"

namespace vorn::complex {
namespace {

constexpr int unit_exponent = fp::Format<long double>::bias;

VORN_INLINE Record normalised(long double t) {
  Record r = {t, 0, 0};
  normalise(r);
  return r;
}

VORN_INLINE Record one() { return {1, 0, 0}; }

// The real part, for finite x and y, x non-zero; y may be zero where |x| > 1.
long double real_part(long double x, long double y) {
  Record x_record = normalised(x);
  Record y_record = normalised(y);
  Record unit = one();

  Record sum = scaled_add(x_record, unit);
  Record square = scaled_sqr(sum);
  Record y_squared = scaled_sqr(y_record);
  const Record numerator = scaled_add(square, y_squared);  // (1 + x)^2 + y^2

  Record difference = scaled_sub(x_record, unit);
  square = scaled_sqr(difference);
  Record denominator = scaled_add(square, y_squared);  // (1 - x)^2 + y^2

  Record log;
  if (effective_exponent(numerator) - effective_exponent(denominator) >= -1) {
    Record excess = scaled_div(x_record, denominator, 2);  // the ratio minus 1
    __libm_log1p_k80(&log, &excess);
  } else {
    Record upper = numerator;
    Record ratio = scaled_div(upper, denominator);
    __libm_log_k80(&log, &ratio);
  }
  return scaled_sum(log.hi, log.lo, log.exponent - 2);
}

// 0.03: below it, 1 - x^2 - y^2 has cancelled too far to serve as the abscissa.
constexpr long double near_circle = 0x1.eb851eb851eb851ep-6L;  // 0.03

VORN_INLINE bool is_near_circle(const Record& d) {
  const int exponent = effective_exponent(d) - unit_exponent;
  constexpr int limit_exponent = fp::exponent(near_circle);
  return exponent < limit_exponent ||
         (exponent == limit_exponent &&
          fp::fields(d.hi).significand < fp::fields(near_circle).significand);
}

// The imaginary part, for finite non-zero x and y.
long double imaginary_part(long double x, long double y) {
  const long double half = fp::sign_bit(y) ? -0.5L : 0.5L;
  Record x_record = normalised(fp::abs(x));
  Record y_record = normalised(fp::abs(y));
  Record unit = one();

  Record x_squared = scaled_sqr(x_record);
  Record y_squared = scaled_sqr(y_record);
  Record rest = scaled_sub(unit, x_squared);
  const Record abscissa = scaled_sub(rest, y_squared);  // 1 - x^2 - y^2

  Record angle;
  if (is_near_circle(abscissa)) {
    const Record beyond = scaled_add(unit, x_record);
    const Record within = scaled_sub(unit, x_record);
    Record first, second;
    __libm_atan2l_k80(&first, &y_record, &beyond);
    __libm_atan2l_k80(&second, &y_record, &within);
    angle = scaled_add(first, second);
  } else {
    y_record.exponent += 1;
    __libm_atan2l_k80(&angle, &y_record, &abscissa);
  }
  return scaled_sum(half * angle.hi, half * angle.lo, angle.exponent);
}

VORN_INLINE bool is_unit(const long double& t) {
  return fp::magnitude_bits(t) == fp::magnitude_bits(1.0L);
}

VORN_RARE Complex<long double> catanhl_rare(long double x, long double y) {
  if (fp::is_nan(x)) {
    if (fp::is_finite(y)) return Complex<long double>{x * x, x * x};
    if (fp::is_nan(y)) return Complex<long double>{x * x, y * y};
    fp::evaluate(x * x);
    return Complex<long double>{0, real::atan(y)};
  }
  if (fp::is_infinite(y)) return Complex<long double>{sign_of(x) * 0.0L, real::atan(y)};
  if (fp::is_nan(y)) {
    if (fp::is_infinite(x) || fp::is_zero(x))
      return Complex<long double>{sign_of(x) * 0.0L, real::atan(y)};
    return Complex<long double>{y * y, y * y};
  }
  if (fp::is_infinite(x)) return Complex<long double>{sign_of(x) * 0.0L, real::asin(sign_of(y))};
  if (fp::is_zero(x)) return Complex<long double>{sign_of(x) * 0.0L, real::atan(y)};
  // y is zero.
  if (fp::biased_exponent(x) < unit_exponent || is_unit(x))
    return Complex<long double>{__libm_atanhl(x), sign_of(y) * 0.0L};
  return Complex<long double>{real_part(x, y), real::asin(sign_of(y))};
}

VORN_INLINE Complex<long double> arc_hyperbolic_tangent(Complex<long double> z) {
  const auto& [x, y] = z;
  if (!is_plain_ordinary(x, y)) [[unlikely]]
    return catanhl_rare(screened_part(x), screened_part(y));
  const long double real = real_part(x, y);
  return Complex<long double>{real, imaginary_part(x, y)};
}

}  // namespace

VORN_EXPORT Complex<long double> __libm_catanhl_ex(Complex<long double> z) {
  return in_extended<arc_hyperbolic_tangent>(z);
}

}  // namespace vorn::complex
