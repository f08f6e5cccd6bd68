// A root of x^2 + y^2 that comes out subnormal from a wider or scaled computation can round to a
// number of the format exactly although the true root is not one, and then nothing raises
// underflow. Subnormal operands are integer multiples of the smallest subnormal, so the sum of
// their squares is exact in 128 bits and tells an exact root from one that underflowed.
#pragma once

#include "fp/fp.h"

namespace vorn::explog {

template <class T>
VORN_INLINE void flag_tiny_root(T x, T y, T root) {
  using Format = fp::Format<T>;
  const uint128_t a = fp::magnitude_bits(x);
  const uint128_t b = fp::magnitude_bits(y);
  const uint128_t r = fp::magnitude_bits(root);
  if (a < Format::min_normal && b < Format::min_normal && r < Format::min_normal &&
      a * a + b * b != r * r)
    fp::raise_underflow<T>();
}

}  // namespace vorn::explog
