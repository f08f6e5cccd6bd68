// The SSE4.1 instruction that rounds to an integral value. Only under VORN_SSE41 or VORN_AVX.
#pragma once

#include "fp/bits.h"

namespace vorn::fp {

// The values of the instruction's operand. All but `current_silently` raise inexact.
enum class Toward : uint8_t { nearest, floor, ceiling, zero, current, current_silently = 12 };

template <Toward toward, Sse T>
VORN_INLINE T round_sse41(T x) {
  if constexpr (std::same_as<T, float>)
    asm volatile("roundss %1, %0, %0" : "+x"(x) : "i"(static_cast<int>(toward)));
  else
    asm volatile("roundsd %1, %0, %0" : "+x"(x) : "i"(static_cast<int>(toward)));
  return x;
}

}  // namespace vorn::fp
