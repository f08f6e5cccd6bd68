// Barriers against the optimiser, which would otherwise fold constants, drop an operation that is
// done only for its flags, and move arithmetic across a change of mode. They emit no instruction.
#pragma once

#include <type_traits>

#include "fp/bits.h"

namespace vorn::fp {

// x, computed by this point of the program and of unknown value after it.
template <class T>
VORN_INLINE T opaque(T x) {
  if constexpr (Extended<T>)
    asm volatile("" : "+t"(x));
  else if constexpr (Sse<T>)
    asm volatile("" : "+x"(x));
  else if constexpr (std::is_scalar_v<T> && sizeof(T) <= sizeof(void*))
    asm volatile("" : "+r"(x));
  else
    asm volatile("" : "+m"(x));
  return x;
}

// Has x computed, for the flags that this raises.
template <class T>
VORN_INLINE void evaluate(T x) {
  opaque(x);
}

}  // namespace vorn::fp
