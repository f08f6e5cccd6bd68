// atan2 of operands in extra precision, for the complex functions.
//
// The kernels report nothing and work in the caller's modes. The heads alone decide the quadrant
// and the special cases. A result is not renormalised. Its power of two is 0 unless x is positive
// and so much larger than |y| that the angle is their quotient, which might underflow.
#pragma once

#include "explog/kernels.h"

// atan2(y, x) = (hi + lo) * 2^n to about 59 bits, where n is the value returned. Beside the
// negative x axis, for |y/x| < 2^-53, it has 54 bits.
VORN_EXPORT int __libm_atan2_k64(vorn::libm_k64_pair* result, const vorn::libm_k64_pair* y,
                                 const vorn::libm_k64_pair* x);

// atan2(y, x) to about 72 bits. The caller has set the x87 to 64-bit precision.
VORN_EXPORT void __libm_atan2l_k80(vorn::libm_k80_scaled* result, const vorn::libm_k80_scaled* y,
                                   const vorn::libm_k80_scaled* x);
