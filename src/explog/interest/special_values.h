// The arguments for which compound and annuity need no logarithm, in all three formats. x is the
// rate and n the number of periods.
#pragma once

#include "explog/slivers.h"
#include "fp/fp.h"
#include "frame/report.h"

namespace vorn::explog::interest {

// Zeros are found by comparing, so that denormals-are-zero cannot lead to 0/0 later. The x87 finds
// an operand that it rejects unordered, which a comparison of |n| with 0 sends to the rare path.
template <class T>
VORN_INLINE bool is_regular(const T& x, const T& n) {
  if constexpr (fp::Extended<T>)
    return fp::is_finite(x) && fp::is_finite(n) && x > -1 && x != 0 && fp::abs(n) > 0;
  else
    return fp::is_finite(x) && fp::is_finite(n) && x > -1 && x != 0 && n != 0;
}

// The annuity n * (1 - (1 + n) * x/2 + ...) for a rate so small that only its side of n counts:
// below n in magnitude for x > 0, above it for x < 0. For a subnormal n that side decides the
// result in a directed rounding, and the result is inexact and tiny in every one.
template <class T>
VORN_INLINE T beside_periods(T x, T n) {
  const T sliver = fp::copy_sign(fp::min_normal<T>, n);
  return nudged_by(n, fp::sign_bit(x) ? sliver : -sliver);
}

// x less a sliver of its own sign, far below its last place: x, or its neighbour toward zero where
// the caller's direction rounds that way. Above the smallest normal number times 2^128 the sliver
// is an exact product; below, it is the smallest normal number at a scale of 2^100.
template <class T>
VORN_INLINE T just_inside(T x) {
  if (fp::magnitude_below<fp::min_normal<T> * 0x1p128>(x)) return shaved(x);
  return x - x * fp::pow2<T>(-70);
}

// Whether a normal x is a power of two, so that 1/x is a number.
template <class T>
VORN_INLINE bool is_power_of_two(T x) {
  return fp::clear_low_bits<fp::Format<T>::fraction_bits>(x) == x;
}

// Where (1 + x)^-n lies below what any remainder of 1/x can show, (1 - (1 + x)^-n)/x lies between
// the same numbers as 1/x, unless 1/x is a number: then it rounds as a value just inside it does.
template <class T>
VORN_INLINE T far_beyond_series(T x) {
  const T inverse = 1 / fp::opaque(x);
  return is_power_of_two(x) ? just_inside(inverse) : inverse;
}

// The rates from which the growth of one period, 1 + x, and the annuity two periods back,
// (1 - (1 + x)^2)/x = -(2 + x), lie within a quarter of a place of x and -x: closer than a
// computed power tells, and off every midpoint, so that to nearest they are x and -x.
template <class T>
inline constexpr T rate_beyond_one = fp::pow2<T>(fp::Format<T>::digits + 1);
template <class T>
inline constexpr T rate_beyond_two = fp::pow2<T>(fp::Format<T>::digits + 2);

// -(2 + x) at such a rate, rounded once in the caller's direction, where it overflows as the value
// does.
template <class T>
VORN_RARE T two_periods_back(T x, T n) {
  const T y = -2 - x;
  return fp::is_infinite(y) ? report(Error::annuity_overflow, y, x, n) : y;
}

// Of two NaNs, the SSE unit would keep whichever the compiler happened to put first.
template <class T>
VORN_INLINE T propagate_nan(T x, T n) {
  const T product = fp::opaque(x * n);
  return fp::Sse<T> && fp::is_nan(x) ? fp::times_one(x) : product;
}

// With no periods even a NaN rate does not matter, but in long double it may signal.
template <class T>
VORN_INLINE T without_periods(T x, T result) {
  if (fp::Extended<T> && fp::is_signalling(x)) fp::raise_invalid<T>();
  return result;
}

// x < -1, which is an error only for finite arguments.
template <class T>
VORN_INLINE T outside_domain(Error error, T x, T n) {
  const T nan = fp::invalid<T>();
  return fp::is_finite(x) && fp::is_finite(n) ? report(error, nan, x, n) : nan;
}

template <class T>
VORN_RARE T compound_rare(T x, T n) {
  // The x87 takes an operand that it rejects for a NaN, but the tests below would not.
  if constexpr (fp::Extended<T>)
    if (fp::is_invalid_operand(x) || fp::is_invalid_operand(n))
      return compound_rare(fp::screened_operand(x), fp::screened_operand(n));
  if (n == 0) return without_periods<T>(x, 1);
  if (fp::is_nan(x) || fp::is_nan(n)) return propagate_nan(x, n);
  if (x == 0) return 1;
  if (x < -1) return outside_domain(Error::compound_domain, x, n);
  if (x == -1 && n < 0 && fp::is_finite(n))
    return report(Error::compound_pole, fp::pole<T>(), x, n);
  return fp::sign_bit(x) == fp::sign_bit(n) ? fp::infinity<T> : 0;
}

template <class T>
VORN_RARE T annuity_rare(T x, T n) {
  if constexpr (fp::Extended<T>)
    if (fp::is_invalid_operand(x) || fp::is_invalid_operand(n))
      return annuity_rare(fp::screened_operand(x), fp::screened_operand(n));
  if (n == 0) return without_periods<T>(x, 0);
  if (fp::is_nan(x) || fp::is_nan(n)) return propagate_nan(x, n);
  if (x == 0) return n;
  if (x < -1) return outside_domain(Error::annuity_domain, x, n);
  if (x == -1 && n > 0 && fp::is_finite(n)) return report(Error::annuity_pole, fp::pole<T>(), x, n);
  if (fp::sign_bit(x) == fp::sign_bit(n)) return 1 / x;  // (1 + x)^-n is 0

  // (1 + x)^-n is infinite, but an infinite x may keep up with it.
  if (fp::is_infinite(x) && n >= -1) return n == -1 ? n : -T{0};
  return fp::copy_sign(fp::infinity<T>, n);
}

}  // namespace vorn::explog::interest
