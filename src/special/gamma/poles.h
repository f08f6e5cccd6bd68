// Where a finite number lies among the integers, which on the negative axis are the poles of Gamma.
// All of it is exact, whatever the rounding direction and however large the number.
#pragma once

#include <algorithm>

#include "fp/bits.h"

namespace vorn::special::gamma {

// The significand of a normal x, with its leading bit at the top of the word.
template <class T>
VORN_INLINE uint64_t significand_word(const T& x) {
  return static_cast<uint64_t>(fp::bits(x)) << (64 - fp::Format<T>::digits) | uint64_t{1} << 63;
}

// floor(|x| * 2^places), where that is below 2^63.
template <int places = 0, class T>
VORN_INLINE uint64_t whole_part(const T& x) {
  return significand_word(x) >> 1 >> std::min<unsigned>(62 - places - fp::exponent(x), 63);
}

// (|x| - floor |x|) * 2^64, for |x| >= 1/2.
template <class T>
VORN_INLINE uint64_t fraction_word(const T& x) {
  return fp::shift_left(significand_word(x), fp::exponent(x) + 1);
}

// For x other than 0.
template <class T>
VORN_INLINE bool is_integer(const T& x) {
  return fp::exponent(x) >= 0 && fraction_word(x) == 0;
}

// Whether Gamma(x) < 0, for a negative x that is no integer.
template <class T>
VORN_INLINE bool gamma_is_negative(const T& x) {
  return whole_part(x) % 2 == 0;
}

// The distance from x to the nearest integer.
template <class Result, class T>
VORN_INLINE Result distance_to_integer(const T& x) {
  if (fp::exponent(x) < -1) return fp::abs(x);
  // Read as a signed number, a fraction of 1/2 or more is what is lacking to the next integer.
  return fp::abs(static_cast<Result>(static_cast<int64_t>(fraction_word(x)))) * 0x1p-64f;
}

// x * (x + 1) * ... * (x + n - 1) for the least n with x + n >= 1, multiplied in that order, and
// x + n: what Gamma(x + n) = x * (x + 1) * ... * (x + n - 1) * Gamma(x) asks for, for a negative x
// that is no integer. From -1 down every x + k is exact, so n is known ahead and the branch of the
// loop need not wait for the sums.
struct RisingProduct {
  long double product;
  long double end;
};

VORN_INLINE RisingProduct rising_product(long double x) {
  long double product = 1;
  if (x > -1) {
    for (; x < 1; x += 1) product *= x;
    return {product, x};
  }
  product = x;
  for (auto steps = whole_part(x) + 1; steps > 0; --steps) {
    x += 1;
    product *= x;
  }
  return {product, x + 1};
}

}  // namespace vorn::special::gamma
