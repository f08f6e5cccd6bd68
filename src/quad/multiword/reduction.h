// The reduction of large binary128 arguments modulo pi/2.
#pragma once

#include "quad/multiword/pair.h"

namespace vorn::quad {

// An angle as octant * pi/4 + rest, modulo 2 pi.
struct Octants {
  Pair rest;   // at most about pi/4 in magnitude
  int octant;  // 0, 2, 4 or 6
};

// Reduces |x| * 2^exponent + octant_offset * pi/4, where 16 <= |x| * 2^exponent < 2^16384. The x87
// must round to nearest with 64 bits.
Octants reduce_large(Quad x, int exponent = 0, int octant_offset = 0);

// The same for the words of a positive x. Returns the octant.
VORN_EXPORT int __libm128_reduce_pi04q(uint64_t lo, uint64_t hi, int exp_adjust, int octant_offset,
                                       libm_k80_pair* rest);

}  // namespace vorn::quad
