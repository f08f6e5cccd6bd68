// The operands that the integer sums take. The others are zeros, infinities and NaNs, and factors
// of magnitude 1, whose products are exact, so that the processor's own sum rounds once.
#pragma once

#include "fp/fp.h"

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

}  // namespace vorn::exact
