// How the binary128 functions of two arguments sort their operands.
#pragma once

#include "quad/frame.h"

namespace vorn::quad::power {

// Neither zero, infinite nor a NaN.
VORN_INLINE bool is_regular(Quad x) { return fp::magnitude_bits(x) - 1 < Format::max_finite; }

// The flag for a subnormal operand, which yields to that for a signalling NaN.
VORN_INLINE void signal_subnormal_operands(Quad x, Quad y) {
  if (fp::is_subnormal(x) || fp::is_subnormal(y)) [[unlikely]] {
    if (!fp::is_signalling(x) && !fp::is_signalling(y)) fp::raise_denormal();
  }
}

}  // namespace vorn::quad::power
