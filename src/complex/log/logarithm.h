// log_b z = (ln(x^2 + y^2) / 2 + i atan2(y, x)) / ln b, in double and long double.
//
// Near the unit circle a rounded x^2 + y^2 would lose the real part, so t = x^2 + y^2 - 1 is summed
// exactly from products of halves, and ln(1 + t) is a short series. Elsewhere the kernels give the
// sum of squares as a scaled pair, and its logarithm as a pair.
#pragma once

#include "complex/parts.h"
#include "complex/real.h"
#include "complex/scaling.h"

namespace vorn::complex {

// What differs between the formats; clog.cpp shows the members.
template <class T>
struct Logarithm;

// ln|z| = half_log.hi + half_log.lo + octaves * ln2 / 2
template <class T>
struct LogOfModulus {
  fp::Pair<T> half_log;
  T octaves;
};

template <Base base, class T>
inline constexpr fp::Pair<T> inverse_log =
    base == Base::two ? Logarithm<T>::inverse_ln2 : Logarithm<T>::inverse_ln10;

// value / ln b, whose head is an exact product.
template <Base base, class T>
VORN_INLINE fp::Pair<T> to_base(fp::Pair<T> value) {
  constexpr fp::Pair<T> factor = inverse_log<base, T>;
  const auto [hi, lo] = shorten(value);
  return {factor.hi * hi, (factor.lo * lo + hi * factor.lo) + lo * factor.hi};
}

// Here and below, a and b are the larger and the smaller of |x| and |y|.
template <class T>
VORN_INLINE bool is_near_unit_circle(T a, T b) {
  using Limits = Logarithm<T>;
  if (!(a >= Limits::lowest_near && a <= Limits::highest_near)) return false;
  const T norm = b > Limits::underflows_when_squared ? a * a + b * b : a * a;
  return fp::abs(norm - 1) < Limits::near_circle;
}

// a^2 - 1
template <class T>
VORN_INLINE fp::Pair<T> excess_of_square(T a) {
  const auto [hi, lo] = fp::split<dropped_bits<T>>(a);
  const auto small = fp::fast_two_sum(2 * hi * lo, lo * lo);
  const auto sum = fp::fast_two_sum(hi * hi - 1, small.hi);
  return {sum.hi, sum.lo + small.lo};
}

// a^2 + b^2 - 1
template <class T>
VORN_INLINE fp::Pair<T> excess_of_squares(T a, T b) {
  const auto [a_hi, a_lo] = fp::split<dropped_bits<T>>(a);
  const auto [b_hi, b_lo] = fp::split<dropped_bits<T>>(b);
  const auto heads = fp::fast_two_sum(a_hi * a_hi, b_hi * b_hi);
  fp::Pair<T> sum = fp::two_sum(heads.hi - 1, heads.lo);  // the difference is exact
  const auto add = [&sum](T term) {
    const auto [hi, error] = fp::two_sum(sum.hi, term);
    sum = {hi, sum.lo + error};
  };
  add(2 * a_hi * a_lo);
  add(2 * b_hi * b_lo);
  add(a_lo * a_lo);
  add(b_lo * b_lo);
  return sum;
}

// log_b|1 + ib| = b^2 / (2 ln b), for a negligible b. It may underflow.
template <Base base, class T>
VORN_RARE T log_beside_axis(T b) {
  if constexpr (base == Base::e) {
    const T half_square = b * (T{0.5} * b);
    if (fp::is_subnormal(half_square)) fp::raise_underflow<T>();
    return half_square;
  } else {
    if (fp::is_zero(b)) return 0;
    const auto [unit, exponent] = scaled_tiny(b);
    const auto [hi, lo] = fp::split<dropped_bits<T>>(unit.hi);
    const fp::Pair<T> square = {hi * hi, lo * lo + hi * lo * 2};
    return Logarithm<T>::template in_base<base>({square, 2 * exponent - 1});
  }
}

// The sums of excess_of_squares are exact only when rounding to nearest. In another direction t
// could be off by the ulp of 1, which dwarfs it.
template <class T>
inline constexpr fp::Mode nearest_for =
    fp::Extended<T> ? fp::Mode::x87_nearest : fp::Mode::sse_nearest;

template <Base base, class T>
VORN_INLINE T log_near_unit_circle(T a, T b) {
  const bool negligible = b < Logarithm<T>::negligible;
  if (negligible && a == 1) return log_beside_axis<base>(b);

  const auto [t, error] = negligible ? fp::run_in<nearest_for<T>, excess_of_square<T>>(a)
                                     : fp::run_in<nearest_for<T>, excess_of_squares<T>>(a, b);
  fp::Pair<T> log = {t, error + t * t * fp::horner(t, Logarithm<T>::series)};
  if constexpr (base != Base::e) log = to_base<base>(log);
  return T{0.5} * (log.hi + log.lo);
}

// log2|x + iy| where a part is zero or both are equal in size: k or k + 1/2 where the larger is
// 2^k, which the 80-bit kernels' sums in a directed rounding could pass by a unit. The computed
// value keeps its flags.
template <class T>
VORN_RARE T exact_binary_log(T x, T y, T computed) {
  const T larger = fp::abs(x) > fp::abs(y) ? fp::abs(x) : fp::abs(y);
  if (fp::fraction(larger) != 0 || fp::biased_exponent(larger) == 0) return computed;
  const T half = fp::is_zero(x) || fp::is_zero(y) ? 0 : T{0.5};
  return static_cast<T>(fp::exponent(larger)) + half;
}

template <Base base, class T>
VORN_INLINE T log_by_kernels(T x, T y) {
  const auto [half_log, octaves] = Logarithm<T>::of_modulus(x, y);
  if constexpr (base == Base::e) {
    constexpr fp::Pair<T> unit = Logarithm<T>::half_ln2;
    const auto sum = fp::fast_two_sum(octaves * unit.hi, half_log.hi);
    return sum.hi + ((sum.lo + half_log.lo) + octaves * unit.lo);
  } else if constexpr (base == Base::two) {
    const auto [hi, lo] = to_base<base>(half_log);
    const auto sum = fp::fast_two_sum(T{0.5} * octaves, hi);
    const T log = sum.hi + (sum.lo + lo);
    if constexpr (fp::Extended<T>) {
      if (fp::is_zero(x) || fp::is_zero(y) || fp::abs(x) == fp::abs(y)) [[unlikely]]
        return exact_binary_log(x, y, log);
    }
    return log;
  } else {
    constexpr fp::Pair<T> unit = Logarithm<T>::log10_of_2;
    const auto [hi, lo] = to_base<base>(half_log);
    const auto sum = fp::fast_two_sum(T{0.5} * octaves * unit.hi, hi);
    return sum.hi + ((sum.lo + lo) + T{0.5} * octaves * unit.lo);
  }
}

// log_b|x + iy|
template <Base base, class T>
VORN_INLINE T log_of_modulus(const T& x, const T& y) {
  if (!fp::is_finite(x) || !fp::is_finite(y)) [[unlikely]] {
    if (fp::is_infinite(x) || fp::is_infinite(y)) return fp::infinity<T>;
    return fp::is_nan(x) ? y * x : y * y;
  }
  if (fp::is_zero(x) && fp::is_zero(y)) [[unlikely]]
    return fp::pole<double>(true);

  const T abs_x = fp::abs(x);
  const T abs_y = fp::abs(y);
  const T a = abs_x > abs_y ? abs_x : abs_y;
  const T b = abs_x < abs_y ? abs_x : abs_y;
  return is_near_unit_circle(a, b) ? log_near_unit_circle<base>(a, b) : log_by_kernels<base>(x, y);
}

// arg(x + iy) / ln b
template <Base base, class T>
VORN_INLINE T angle_in_base(const T& x, const T& y) {
  if constexpr (base == Base::e) {
    if (fp::is_nan(x)) return x * x;
    return fp::is_nan(y) ? y * y : real::atan2(y, x);
  } else {
    const fp::Scaled<fp::Pair<T>> angle = Logarithm<T>::angle(x, y);
    if (!is_finite_nonzero(angle.value.hi)) return angle.value.hi;
    return Logarithm<T>::template in_base<base>(angle);
  }
}

template <Base base, class T>
VORN_INLINE Complex<T> logarithm(const Complex<T>& z) {
  const auto& [x, y] = z;
  return Complex<T>{log_of_modulus<base>(x, y), angle_in_base<base>(x, y)};
}

}  // namespace vorn::complex
