// Gamma from 2 on, for tgamma and tgammaf. The integers are cut into blocks of equal width. With
// x = start + steps + f and 0 <= f < 1, a polynomial gives Gamma(start + f), and
//
//   Gamma(x) = Gamma(start + f) * (x - 1) * (x - 2) * ... * (x - steps).
#pragma once

#include "fp/barrier.h"
#include "special/gamma/poles.h"

namespace vorn::special::gamma {

template <class T>
struct BlockPosition {
  unsigned block;
  unsigned steps;
  T fraction;
};

// For 2 <= x < 2^31. The first block starts at 2, and every other at a multiple of the width.
template <unsigned width, class T>
VORN_INLINE BlockPosition<T> position_in_blocks(T x) {
  const auto whole = static_cast<unsigned>(whole_part(x));
  const unsigned block = whole / width;
  const unsigned steps = whole % width - (block == 0 ? 2 : 0);
  // If g++ saw that the first block is special, it would fetch all coefficients ahead and spill
  // them.
  return {fp::opaque(block), steps, x - static_cast<T>(whole)};
}

}  // namespace vorn::special::gamma
