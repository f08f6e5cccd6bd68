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

// The integer method, with a function for the other operands. `flushes` multiplies the operands and
// the result by 1, so that denormals-are-zero reaches them.
template <bool flushes, auto special, class T>
VORN_INLINE T by_integers(T x, T y, T z) {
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
