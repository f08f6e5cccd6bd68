// Choosing between two SSE values without a branch.
#pragma once

#include "fp/bits.h"

namespace vorn::fp {

template <Sse T>
VORN_INLINE T select(bool condition, T if_true, T if_false) {
  const Bits<T> mask = -Bits<T>{condition};
  return from_bits<T>(bits(if_false) ^ ((bits(if_true) ^ bits(if_false)) & mask));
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
