// The operands that the integer methods take. The others are zeros, infinities and NaNs, and
// factors of magnitude 1, whose products are exact, so that the processor's own sum rounds once.
#pragma once

#include "exact/fma/words.h"

namespace vorn::exact {

// An 80-bit pseudo-zero, whose significand is zero under another exponent, is no ordinary term.
template <class T>
VORN_INLINE bool is_ordinary_term(const T& x) {
  if constexpr (fp::Extended<T>)
    return fp::is_finite(x) && fp::fields(x).significand != 0;
  else
    return fp::is_finite(x) && !fp::is_zero(x);
}

template <class T>
VORN_INLINE bool is_ordinary_factor(const T& x) {
  return is_ordinary_term(x) && fp::magnitude_bits(x) != fp::bits(T{1});
}

// x * y where a factor is a zero, an infinity, a NaN or of magnitude 1, so that the product is
// exact or special. SSE hands back the NaN of its first operand, which the compiler would feel free
// to swap. A factor of magnitude 1 lends the other only its sign, since flush-to-zero would take a
// subnormal product for zero.
template <class T>
VORN_INLINE T special_product(T x, T y) {
  if (fp::is_nan(x) || fp::is_nan(y)) return combine_nans(x, y);
  if (fp::magnitude_bits(x) == fp::bits(T{1})) return fp::negate_if(fp::sign_bit(x), y);
  if (fp::magnitude_bits(y) == fp::bits(T{1})) return fp::negate_if(fp::sign_bit(y), x);
  return fp::opaque(x) * y;
}

// a + b, keeping the NaN of a over that of b.
template <class T>
VORN_INLINE T ordered_sum(T a, T b) {
  return fp::is_nan(a) || fp::is_nan(b) ? combine_nans(a, b) : fp::opaque(a) + b;
}

template <class T>
VORN_INLINE T special_multiply_add(T x, T y, T z) {
  return ordered_sum(special_product(x, y), z);
}

// Whether the operands and the result are multiplied by 1, so that denormals-are-zero reaches them.
enum class Denormals : uint8_t { untouched, flushed };

// The integer method, with a function for the other operands.
template <Denormals denormals, auto special, class T>
VORN_INLINE T by_integers(T x, T y, T z) {
  constexpr bool flushes = denormals == Denormals::flushed;
  if constexpr (flushes) {
    x = fp::times_one(x);
    y = fp::times_one(y);
    z = fp::times_one(z);
  }
  if (!is_ordinary_factor(x) || !is_ordinary_factor(y) || !is_ordinary_term(z)) [[unlikely]]
    return special(x, y, z);
  const T sum = sum_in_words<T>(operand_of(x), operand_of(y), operand_of(z));
  return flushes ? fp::times_one(sum) : sum;
}

}  // namespace vorn::exact
