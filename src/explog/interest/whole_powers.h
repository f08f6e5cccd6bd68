// Compound interest at a rate 2^k - 1, where (1 + x)^n = 2^(n k) is a power of two exactly for an
// integer n k, at the ends of the range too, where an approximation of it may fall on either side.
#pragma once

#include <bit>

#include "explog/interest/scaling.h"
#include "fp/fp.h"
#include "frame/report.h"

namespace vorn::explog::interest {

// k where 1 + x = 2^k exactly, else 0, for a finite x > -1 other than 0. Then 2^k - 1 is x, a
// number only for |k| up to the format's digits, which the subtraction gives exactly in every
// direction. Beyond, the sum is not formed, which would overflow upward.
template <class T>
VORN_INLINE int power_of_two_rate(T x) {
  if (!fp::magnitude_below<fp::pow2<T>(fp::Format<T>::digits)>(x)) return 0;
  const T sum = 1 + x;
  if (fp::fraction(sum) != 0) [[likely]]
    return 0;
  return sum - 1 == x ? fp::exponent(sum) : 0;
}

// Whether n k is an integer. The product is exact for a float n, and for a double below 2048,
// which has then at most 17 bits, as k has at most 6.
template <class T>
VORN_INLINE bool is_whole_power(T n, int k) {
  const auto [significand, exponent] = fp::integer_significand(n);
  return exponent + std::countr_zero(significand) + std::countr_zero(static_cast<unsigned>(k)) >= 0;
}

// 2^w for an integer w, with the flags that the computed powers raise, inexact among them, and
// the report of a zero, or for float of a subnormal too, and of an overflow. Beyond twice the
// range the exponent is cut short, and the value stays beyond it in every direction.
template <class T>
VORN_RARE T whole_power_of_two(T x, T n, double w) {
  constexpr double reach = 2 * (fp::Format<T>::max_exponent - 1);
  const int exponent =
      static_cast<int>(fp::magnitude_below<reach>(w) ? w : fp::copy_sign(reach, w));
  fp::raise_inexact<T>();
  const T y = scale_in_halves(T{1}, exponent);
  if (exponent > fp::Format<T>::max_exponent) return report(Error::compound_overflow, y, x, n);
  if (fp::is_normal(y)) return y;
  fp::raise_underflow<T>();
  if (fp::is_zero(y) || sizeof(T) == sizeof(float))
    return report(Error::compound_underflow, y, x, n);
  return y;
}

// The annuity of one period, where it is a number that a computation could pass by an ulp in a
// directed rounding: -1 back at any rate, and 2^-k ahead at a rate 2^k - 1; else 0. Inexact is
// raised, as where the value is computed.
template <class T>
VORN_RARE T one_period(T x, T n) {
  if (n == -1) {
    fp::raise_inexact<T>();
    return -1;
  }
  const int k = power_of_two_rate(x);
  if (k == 0) return 0;
  fp::raise_inexact<T>();
  return fp::pow2<T>(-k);
}

}  // namespace vorn::explog::interest
