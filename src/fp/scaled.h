// Numbers and pairs that carry a power of two beside them, so that a result overflows or
// underflows only where its own value does.
#pragma once

#include "fp/pair.h"

namespace vorn::fp {

// value * 2^exponent, where the value is a number or a Pair.
template <class T>
struct Scaled {
  T value;
  int exponent;
};

}  // namespace vorn::fp
