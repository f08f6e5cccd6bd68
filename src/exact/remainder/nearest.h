// The IEEE remainder x - n * y, with n the integer nearest to x / y and ties to even, found by
// integer division of the significands. It is exact, and so is every step: with |x| = mx * 2^ex and
// |y| = my * 2^ey, ex >= ey, the remainder of mx * 2^(ex - ey) by my is taken 63 places at a time.
#pragma once

#include "exact/significands.h"
#include "frame/report.h"

namespace vorn::exact {

// The remainder of dividend * 2^places by divisor, both of them with their leading bit at bit 63,
// and the low 32 bits of the truncated quotient.
struct Division {
  uint64_t remainder;
  uint32_t quotient;
};

VORN_INLINE Division divide(uint64_t dividend, uint64_t divisor, unsigned places) {
  // dividend < 2 * divisor, so one subtraction leaves each step's dividend below 2^64 * divisor.
  const bool above = dividend >= divisor;
  Division division = {dividend - (above ? divisor : 0), above};
  while (places != 0) {
    const unsigned step = std::min(places, 63u);
    const auto [quotient, remainder] =
        fp::divide_wide(division.remainder >> (64 - step), division.remainder << step, divisor);
    division = {remainder,
                fp::shift_left(division.quotient, step) + static_cast<uint32_t>(quotient)};
    places -= step;
  }
  return division;
}

// |x| - n * |y| = (flipped ? -1 : 1) * magnitude * 2^exponent, with n = |x| / |y| rounded to
// nearest.
struct NearestRemainder {
  bool flipped;
  uint64_t magnitude;
  int exponent;
  uint32_t quotient;  // n modulo 2^32
};

VORN_INLINE NearestRemainder nearest_remainder(Significand x, Significand y) {
  if (x.exponent < y.exponent) {
    // |x| < |y|, and below |y| / 2 unless y is in the next binade up and its digits are smaller.
    if (x.exponent + 1 == y.exponent && x.significand > y.significand)
      return {true, y.significand - (x.significand - y.significand), x.exponent, 1};
    return {false, x.significand, x.exponent, 0};
  }
  const auto [remainder, quotient] =
      divide(x.significand, y.significand, static_cast<unsigned>(x.exponent - y.exponent));
  const uint64_t complement = y.significand - remainder;
  if (remainder > complement || (remainder == complement && quotient % 2 != 0))
    return {true, complement, y.exponent, quotient + 1};
  return {false, remainder, y.exponent, quotient};
}

// What a caller of remquo gets of n: its low 31 bits, with the sign of x / y.
template <class T>
VORN_INLINE int quotient_bits(const T& x, const T& y, uint32_t quotient) {
  const int magnitude = static_cast<int>(quotient & 0x7fff'ffff);
  return fp::sign_bit(x) != fp::sign_bit(y) ? -magnitude : magnitude;
}

// For finite x and y, y not zero.
template <class T>
VORN_INLINE T remainder_of_integers(const T& x, const T& y, int* quotient) {
  const NearestRemainder r = nearest_remainder(unpack(x), unpack(y));
  *quotient = quotient_bits(x, y, r.quotient);
  if (r.magnitude == 0) return signed_as(x, 0);
  return compose<T>(fp::sign_bit(x) != r.flipped, r.magnitude, r.exponent);
}

// A NaN, an infinity or a zero, as the bits tell; `zero_test` decides for the divisor.
template <ZeroTest zero_test, class T>
VORN_RARE T remainder_rare(T x, T y, Error domain) {
  if (fp::is_nan(x)) {
    const T quieted = fp::times_one(x);
    return is_zero<zero_test>(y) ? report(domain, quieted, x, y) : quieted;
  }
  if (fp::is_nan(y)) return fp::times_one(y);
  if (is_zero<zero_test>(y)) return report(domain, fp::invalid<T>(), x, y);
  if (fp::is_infinite(x)) return fp::invalid<T>();
  return x;
}

template <class T>
VORN_INLINE bool is_ordinary_pair(const T& x, const T& y) {
  return fp::is_finite(x) && fp::is_finite(y) && !fp::is_zero(x) && !fp::is_zero(y);
}

}  // namespace vorn::exact
