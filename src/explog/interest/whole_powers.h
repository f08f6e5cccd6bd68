// Compound interest at a rate 2^k - 1, where (1 + x)^n = 2^(n k) is a power of two exactly for an
// integer n k, at the ends of the range too, where an approximation of it may fall on either side.
#pragma once

#include <bit>
#include <optional>

#include "explog/interest/scaling.h"
#include "explog/interest/special_values.h"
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

// The rate from which 1/(1 + x), one period back, lies inside 1/x by less than 2^-(2 digits + 2)
// of it. With x = m * 2^e for an integer m of `digits` bits, a 1/x that is not a number lies at
// least 2^-(2 digits + 1) of itself from every number and midpoint, and further among the
// subnormals, whose places are coarser: so the value rounds as 1/x does.
template <class T>
inline constexpr T rate_beyond_reciprocal = fp::pow2<T>(2 * fp::Format<T>::digits + 2);

// 2^w (1 + d) for an integer w and a d of the sign of n, far below the last place of 2^w, with
// the flags and reports that compound gives. Below 2^w the value lies inside the least subnormal's
// midpoint from w = min_subnormal_exponent - 1 down, where it rounds as any value there does.
template <class T>
VORN_RARE T beside_whole_power_of_two(T x, T n, double w) {
  using Format = fp::Format<T>;
  constexpr double reach = 2 * (Format::max_exponent + Format::digits);
  if (w > Format::max_exponent) return report(Error::compound_overflow, fp::overflow<T>(), x, n);
  const T power = scale_in_halves(T{1}, static_cast<int>(fp::magnitude_below<reach>(w) ? w : 0));
  // Above 2^w, w is at least 1, and the sliver an exact product.
  const T y = w < Format::min_subnormal_exponent ? fp::underflow<T>()
              : fp::sign_bit(n)                  ? just_inside(power)
                                                 : power + power * fp::pow2<T>(-70);
  if (fp::is_normal(y) || (sizeof(T) == sizeof(double) && !fp::is_zero(y))) return y;
  return report(Error::compound_underflow, y, x, n);
}

// Compound interest at a rate from 2^(digits + 1) on, where the power lies closer to a number than
// a computed one tells:
// - one period ahead, 1 + x, which the sum rounds once;
// - at a power of two x = 2^j with n j an integer w and |n| below 2^-(digits + 3) of x, the power
//   (1 + x)^n = 2^w (1 + 1/x)^n, which lies beside 2^w by about n/x of it, within a quarter of its
//   place: above for n > 0, below for n < 0;
// - one period back from rate_beyond_reciprocal on, 1/(1 + x), which rounds as 1/x does.
// Else nothing. Overflow and underflow follow the value; double reports only a zero.
template <class T>
VORN_RARE std::optional<T> compound_at_large_rate(T x, T n) {
  using Format = fp::Format<T>;
  if (n == 1) {
    const T y = 1 + x;
    return fp::is_infinite(y) ? report(Error::compound_overflow, y, x, n) : y;
  }
  const int j = fp::exponent(x);
  if (is_power_of_two(x) && fp::exponent(n) + Format::digits + 3 <= j && is_whole_power(n, j)) {
    // n j is exact where it lies in the range, which is all that counts.
    return beside_whole_power_of_two(x, n, static_cast<double>(n * static_cast<T>(j)));
  }
  if (n != -1 || fp::magnitude_below<rate_beyond_reciprocal<T>>(x)) return std::nullopt;
  const T y = 1 / fp::opaque(x);
  if (fp::is_normal(y) || sizeof(T) == sizeof(double)) return y;
  return report(Error::compound_underflow, y, x, n);
}

// Whether x = 1 or -1/2 and whole periods make the annuity -(2^m - 1) or 2^(n + 1) - 2 just
// inside 2^(max_exponent + 1), where it lies closer to the end of the range than a computed power
// tells.
template <class T>
VORN_INLINE bool is_annuity_at_range_end(T x, T n) {
  constexpr T periods = fp::Format<T>::max_exponent;
  return (x == 1 && n == -(periods + 1)) || (x == T{-0.5} && n == periods);
}

// Such a value, of the sign of n: beyond the range to nearest and away from zero, the largest
// finite value toward zero. The largest finite value plus its place less a sliver rounds as it
// does, with the flags.
template <class T>
VORN_RARE T annuity_at_range_end(T x, T n) {
  using Format = fp::Format<T>;
  constexpr T place = fp::pow2<T>(Format::max_exponent - Format::fraction_bits);
  const bool negative = fp::sign_bit(n);
  const T y = fp::opaque(fp::negate_if(negative, fp::max_finite<T>)) +
              fp::negate_if(negative, place - place * fp::pow2<T>(-20));
  return fp::is_infinite(y) ? report(Error::annuity_overflow, y, x, n) : y;
}

// The annuity at a rate from rate_beyond_two on, where it lies closer to a number than a computed
// power tells:
// - two periods back, -(2 + x), which the sum rounds once;
// - back from n = -2 on at a power of two x = 2^j, with n j an integer, where with m = -n it is
//   -((1 + x)^m - 1)/x = -2^w ((1 + 1/x)^m - x^-m) for w = (m - 1) j, which lies beyond -2^w by
//   about m/x of it, within a quarter of its place for m below 2^-(digits + 3) of x.
// Else nothing. Overflow follows the value.
template <class T>
VORN_RARE std::optional<T> annuity_at_large_rate(T x, T n) {
  using Format = fp::Format<T>;
  if (n == -2) return two_periods_back(x, n);
  const int j = fp::exponent(x);
  if (!is_power_of_two(x) || !(n < -2) || fp::exponent(n) + Format::digits + 3 > j ||
      !is_whole_power(n, j))
    return std::nullopt;
  // -n j is exact where it lies in the range, which is all that counts; w is at least j.
  const double w = static_cast<double>(-n * static_cast<T>(j)) - j;
  if (w > Format::max_exponent) return report(Error::annuity_overflow, fp::overflow<T>(true), x, n);
  const T power = -scale_in_halves(T{1}, static_cast<int>(w));
  return power + power * fp::pow2<T>(-70);
}

}  // namespace vorn::explog::interest
