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

// For a finite, non-zero x.
template <class T>
VORN_INLINE Normalised<T> normalise(const T& x) {
  if (fp::biased_exponent(x) != 0) return {x, fp::exponent(x)};
  const T lifted = at_full_precision<product<T>>(x, fp::pow2<T>(subnormal_lift<T>));
  return {lifted, fp::exponent(lifted) - subnormal_lift<T>};
}

}  // namespace vorn::exact
