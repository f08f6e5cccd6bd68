// What the power helpers share: the magnitude of an exponent, and binary powering of integers.
#pragma once

#include <type_traits>

#include "fp/fp.h"

namespace vorn::fortran {

// |n| as an unsigned number, so that the most negative n has the magnitude 2^31 or 2^63.
template <class Int>
VORN_INLINE constexpr std::make_unsigned_t<Int> magnitude_of(Int n) {
  using Unsigned = std::make_unsigned_t<Int>;
  const auto bits = static_cast<Unsigned>(n);
  return n < 0 ? static_cast<Unsigned>(Unsigned{0} - bits) : bits;
}

// The sign rule of the special results: only a negative base with an odd exponent is negative.
template <class Int>
VORN_INLINE constexpr bool negative_power(bool negative_base, Int n) {
  return negative_base && (static_cast<std::make_unsigned_t<Int>>(n) & 1) != 0;
}

}  // namespace vorn::fortran
