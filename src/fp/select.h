// Choosing between two SSE values without a branch.
#pragma once

#include "fp/bits.h"

namespace vorn::fp {

template <Sse T>
VORN_INLINE T select(bool condition, T if_true, T if_false) {
  const Bits<T> mask = -Bits<T>{condition};
  return from_bits<T>(bits(if_false) ^ ((bits(if_true) ^ bits(if_false)) & mask));
}

// if_negative where the sign bit of `sign` is set, else if_positive, in one instruction. Only under
// VORN_AVX.
VORN_INLINE double select_by_sign(double sign, double if_negative, double if_positive) {
  double chosen;
  asm("vblendvpd %3, %2, %1, %0" : "=x"(chosen) : "x"(if_positive), "x"(if_negative), "x"(sign));
  return chosen;
}

// The same with SSE2 alone.
VORN_INLINE double select_by_sign_bit(double sign, double if_negative, double if_positive) {
  return select(sign_bit(sign), if_negative, if_positive);
}

// The processor's a > b ? a : b. A NaN raises invalid; denormals-are-zero applies to the result.
template <Sse T>
VORN_INLINE T maximum(T a, T b) {
  if constexpr (std::same_as<T, float>)
    asm volatile("maxss %1, %0" : "+x"(a) : "x"(b));
  else
    asm volatile("maxsd %1, %0" : "+x"(a) : "x"(b));
  return a;
}

// Likewise a < b ? a : b.
template <Sse T>
VORN_INLINE T minimum(T a, T b) {
  if constexpr (std::same_as<T, float>)
    asm volatile("minss %1, %0" : "+x"(a) : "x"(b));
  else
    asm volatile("minsd %1, %0" : "+x"(a) : "x"(b));
  return a;
}

}  // namespace vorn::fp
