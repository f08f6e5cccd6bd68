// The cells of an arctangent table, which are read off the encoding of the argument.
#pragma once

#include "fp/bits.h"

namespace vorn::invtrig {

// Each binade from 2^lowest_exponent up is cut into 2^index_bits equal cells.
template <class T, int index_bits, int lowest_exponent>
struct Cells {
  static constexpr int shift = fp::Format<T>::fraction_bits - index_bits;
  static constexpr fp::Bits<T> half_cell = fp::Bits<T>{1} << (shift - 1);

  VORN_INLINE static fp::Bits<T> index(T x) {
    return (fp::magnitude_bits(x) - fp::bits(fp::pow2<T>(lowest_exponent))) >> shift;
  }

  // These two keep the sign of x.
  VORN_INLINE static T midpoint(T x) {
    return fp::from_bits<T>(fp::bits(fp::clear_low_bits<shift>(x)) | half_cell);
  }

  VORN_INLINE static T nearest_edge(T x) {
    return fp::clear_low_bits<shift>(fp::from_bits<T>(fp::bits(x) + half_cell));
  }
};

// The cells of atan_of_midpoints, atan_of_edges and atanf_of_midpoints.
template <class T>
using Sixteenths = Cells<T, 4, -5>;

}  // namespace vorn::invtrig
