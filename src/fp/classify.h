// The classes of floating-point values.
#pragma once

#include "fp/bits.h"

namespace vorn::fp {

// Numbered as the system's <math.h> numbers them.
enum class Class : uint8_t { nan, infinite, zero, subnormal, normal };

// 80-bit unnormals count as subnormal.
template <class T>
VORN_INLINE constexpr Class classify(const T& x) {
  if (is_normal(x)) return Class::normal;
  if (is_finite(x)) return is_zero(x) ? Class::zero : Class::subnormal;
  return is_infinite(x) ? Class::infinite : Class::nan;
}

}  // namespace vorn::fp
