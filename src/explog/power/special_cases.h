// The results of pow, in any format, that follow from rules and not from arithmetic.
#pragma once

#include <bit>

#include "explog/log/screen.h"
#include "fp/fp.h"
#include "frame/report.h"

namespace vorn::explog {

enum class Parity : uint8_t { even, odd, fraction };

// For a finite y other than zero. It raises no flag.
template <class T>
VORN_INLINE Parity parity_of(const T& y) {
  using Format = fp::Format<T>;
  const auto significand = static_cast<uint64_t>(fp::fraction(y) | Format::leading_bit);
  const int lowest_place = fp::exponent(y) - Format::fraction_bits + std::countr_zero(significand);
  if (lowest_place < 0) return Parity::fraction;
  return lowest_place == 0 ? Parity::odd : Parity::even;
}

// Whether |x|^y lies above 1, for |x| other than 1.
template <class T>
VORN_INLINE bool power_grows(const T& x, const T& y) {
  return fp::magnitude_below<1.0>(x) == fp::sign_bit(y);
}

template <class T>
VORN_INLINE bool is_positive_normal(const T& x) {
  return fp::positive_in<fp::min_normal<T>, fp::infinity<T>>(x);
}

// Whether an argument is a zero, an infinity or a NaN. The caller's modes decide whether a
// subnormal base is a zero.
template <class T>
VORN_INLINE bool is_special_power(const T& x, const T& y) {
  return !fp::is_finite(x) || !fp::is_finite(y) || fp::is_zero(y) || x == 0;
}

// x^y as a limit, for an x that is zero or infinite or a y that is infinite. Neither is a NaN.
template <class T, auto parity = parity_of<T>>
VORN_INLINE T limiting_power(T x, T y) {
  if (is_one(fp::abs(x))) return 1;
  const bool negative = fp::sign_bit(x) && fp::is_finite(y) && parity(y) == Parity::odd;
  if (!power_grows(x, y)) return fp::negate_if(negative, T{0});
  if (x == 0) return report<T>(Error::pow_zero_to_negative, fp::pole(negative), x, y);
  return fp::negate_if(negative, fp::infinity<T>);
}

// x^y for arguments that pass is_special_power.
template <fp::Sse T, auto parity = parity_of<T>>
VORN_RARE T pow_rare_values(T x, T y) {
  if (fp::is_zero(y)) {
    if (fp::is_nan(x)) return report<T>(Error::pow_nan_to_zero, 1, x, y);
    return fp::is_zero(x) ? report<T>(Error::pow_zero_to_zero, 1, x, y) : 1;
  }
  if (is_one(x)) return 1;
  if (fp::is_nan(x)) return x + x;
  if (fp::is_nan(y)) return y + y;
  return limiting_power<T, parity>(x, y);
}

// Whether |x|^y is a power of two that the format holds, for a finite x other than zero: |x| = 2^k,
// and k y an integer in the range. With y = odd * 2^place, k y is one where 2^-place divides k; it
// is beyond the range wherever odd or 2^place reaches 2^16, and for a subnormal y it is no integer.
template <class T>
VORN_INLINE bool is_binary_power(const T& x, const T& y) {
  using Format = fp::Format<T>;
  const auto [y_digits, y_place] = fp::integer_significand(y);
  // The digits of a normal y beyond its leading 16, which an odd below 2^16 leaves clear.
  constexpr uint64_t low_digits = (uint64_t{1} << (Format::digits - 16)) - 1;
  if ((y_digits & low_digits) != 0) [[likely]]
    return false;
  const auto [x_digits, x_place] = fp::integer_significand(x);
  if (!std::has_single_bit(x_digits) || y_digits == 0) return false;
  const int k = x_place + std::countr_zero(x_digits);
  if (k == 0) return true;

  const int y_zeros = std::countr_zero(y_digits);
  const uint64_t odd = y_digits >> y_zeros;
  const int place = y_place + y_zeros;
  const auto octaves = static_cast<unsigned>(k < 0 ? -k : k);
  if (odd >> 16 != 0 || place >= 16 || place + std::countr_zero(octaves) < 0) return false;
  const uint64_t product = odd * octaves;  // below 2^31
  const uint64_t size = place >= 0 ? product << place : product >> -place;
  const bool shrinks = (k < 0) != fp::sign_bit(y);
  return size <=
         static_cast<uint64_t>(shrinks ? -Format::min_subnormal_exponent : Format::max_exponent);
}

// A quiet NaN with a payload of 1, with invalid.
template <fp::Sse T>
VORN_INLINE T marked_invalid() {
  return fp::times_one(fp::opaque(fp::from_bits<T>(fp::Format<T>::infinity + 1)));
}

// |x| = magnitude * 2^-lift, with a normal magnitude.
template <class T>
struct Lifted {
  T magnitude;
  int lift;
};

template <int lift, class T>
VORN_INLINE Lifted<T> lifted_by(T x) {
  if (fp::is_subnormal(x)) [[unlikely]]
    return {fp::abs(x) * fp::pow2<T>(lift), lift};
  return {fp::abs(x), 0};
}

// A computed power, reported unless it is normal.
template <class T>
VORN_INLINE T checked_power(T result, T x, T y) {
  if (fp::is_normal(result)) return result;
  return report(fp::is_infinite(result) ? Error::pow_overflow : Error::pow_underflow, result, x, y);
}

// The same, where the last step has told whether it overflowed: a directed rounding may have given
// the largest finite value, which a power can also be without overflow.
template <class T>
VORN_INLINE T checked_power(T result, T x, T y, bool overflowed) {
  return overflowed ? report(Error::pow_overflow, result, x, y) : checked_power(result, x, y);
}

}  // namespace vorn::explog
