// The Bessel functions of the engine's values, for a positive and normalised x. They raise at most
// inexact, and their results need not be normalised.
#pragma once

#include "quad/engine/engine.h"

namespace vorn::quad::special::bessel {

using namespace engine;

enum class Kind : uint8_t { first, second };

// For the orders 0 and 1.
Value low_order(Kind kind, uint32_t order, Value x);

// For the orders from 2 to 2^31. A result far outside binary128 merely has a huge exponent.
Value high_order_j(uint32_t order, Value x);
Value high_order_y(uint32_t order, Value x);

VORN_INLINE constexpr uint32_t order_of(int n) {
  const auto word = static_cast<uint32_t>(n);
  return n < 0 ? -word : word;
}

}  // namespace vorn::quad::special::bessel
