// Reading and replacing the exponent field. The stored leading bit of an 80-bit value is neither
// examined nor changed.
#pragma once

#include "exact/operands.h"

namespace vorn::exact {

template <class T>
VORN_INLINE bool is_normal_exponent(int64_t exponent) {
  return exponent >= fp::Format<T>::min_exponent && exponent <= fp::Format<T>::max_exponent;
}

template <class T>
VORN_INLINE bool has_normal_exponent(const T& x) {
  return is_normal_exponent<T>(fp::exponent(x));
}

// The exponent must be a normal one.
template <class T>
VORN_INLINE T replace_exponent(const T& x, int exponent) {
  using Format = fp::Format<T>;
  const fp::Bits<T> field = static_cast<uint32_t>(exponent + Format::bias);
  return fp::from_bits<T>((fp::bits(x) & ~Format::exponent_mask) | field << Format::exponent_shift);
}

// Any subnormal times 2^subnormal_lift is normal.
template <class T>
inline constexpr int subnormal_lift = fp::Extended<T>           ? 75
                                      : std::same_as<T, double> ? 55
                                                                : 25;

// A number whose exponent is kept beside it, because its field may have no room for it.
template <class T>
struct Normalised {
  T digits;  // its sign and its significand count
  int exponent;
};

// For a finite, non-zero x. The digits' exponent is to be replaced.
//
// An SSE subnormal is given the exponent of 1, which reads as 1 + x * 2^(bias - 1), and then has
// that 1 taken away with its sign: a difference of two normal numbers, exact in every rounding
// direction, that denormals-are-zero cannot reach. The x87 has no such mode, and scales instead.
template <class T>
VORN_INLINE Normalised<T> normalise(const T& x) {
  using Format = fp::Format<T>;
  if (fp::biased_exponent(x) != 0) return {x, fp::exponent(x)};
  if constexpr (fp::Extended<T>) {
    const T lifted = at_full_precision<product<T>>(x, fp::pow2<T>(subnormal_lift<T>));
    return {lifted, fp::exponent(lifted) - subnormal_lift<T>};
  } else {
    const T widened = fp::from_bits<T>(fp::bits(x) | fp::bits(T{1}));
    const T lifted = fp::opaque(widened) - fp::negate_if(fp::sign_bit(x), T{1});
    return {lifted, fp::exponent(lifted) - (Format::bias - 1)};
  }
}

}  // namespace vorn::exact
