// Reductions of a finite angle of any size by multiples of pi/2 and pi/4.
//
// Those by pi/4 count octants: N is the integer part of 4x/pi, and the count N + offset, of which
// only the three low bits are defined, is rounded up to even to give the multiple that is removed:
//
//   x + offset * pi/4 = (count + count % 2) * pi/4 + remainder   (mod 2 pi).
//
// N comes from a partial sum, so next to an integer it can be off by one. The identity still holds,
// and the remainder then exceeds pi/4 by the share that each function names.
#pragma once

#include "fp/attributes.h"

// The q from 0 to 3 with x = q * pi/2 + out[0] + out[1] (mod 2 pi). The excess is at most 2^-18.
VORN_EXPORT int __libm_reduce_pio2d(double out[2], double x);

// The count, for x >= 2^29. The excess is about 1/8.
VORN_EXPORT int __libm_reduce_pi04d(double* remainder, int octant_offset, double x);

// The count plus one, modulo 8, for x >= 0 and no offset. The excess is at most 1/4.
VORN_EXPORT int __libm_reduce_pi04f(double* remainder, float x);

// The count, for x >= 0. The remainder is out[0] + out[1], and out[0] has at most 52 bits. The
// excess is at most 2^-10. The caller has set the x87 to 64-bit precision.
VORN_EXPORT int __libm_reduce_pi04l(long double x, int octant_offset, double out[2]);
