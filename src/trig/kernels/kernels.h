// Sines and cosines for functions that go on computing with them.
//
// They work in the caller's rounding direction and report nothing. Those in long double need the
// x87 at 64-bit precision. The errors given are relative, and hold when rounding to nearest.
#pragma once

#include "explog/kernels.h"

// The sine and the cosine of the phase x + octant_offset * pi/4, for a finite x: the first to
// 2^-41 (2^-35 from |x| = 2^29 on), the others to about 2 ulps. Beside a zero, the error is
// absolute.
VORN_EXPORT void __libm_sincos_k32(double* sine, double* cosine, int octant_offset, double x);
VORN_EXPORT void __libm_sincos_pi4(double* sine, double* cosine, int octant_offset, double x);
VORN_EXPORT void __libm_sincos_pi4l(long double* sine, long double* cosine, int octant_offset,
                                    long double x);

// sin x and cos x as pairs that are not normalised, to 2^-58 except right beside a zero. An
// infinity or a NaN gives NaNs. The result is the node of the table that was used; it means nothing
// to a caller.
VORN_EXPORT int __libm_sincos_k64(vorn::libm_k64_pair* sine, vorn::libm_k64_pair* cosine, double x);

// The same for the angles y * ln2 and y * ln10, whose products are never rounded. The pairs are
// normalised. The sine is yet to be multiplied by the result: 2^-252 if |y| < 2^-252, and else 1.
VORN_EXPORT double __libm_sincosln2_k64(vorn::libm_k64_pair* sine, vorn::libm_k64_pair* cosine,
                                        double y);
VORN_EXPORT double __libm_sincosln10_k64(vorn::libm_k64_pair* sine, vorn::libm_k64_pair* cosine,
                                         double y);

// The sine or the cosine of a finite x, y * ln2 or y * ln10, as a pair that is not normalised, to
// 2^-70. It is yet to be multiplied by the result, which is 1 except in the two sines of y, where
// it is 2^-200 if |y| < 2^-75.
VORN_EXPORT long double __libm_sinl_k80(vorn::libm_k80_pair* out, long double x);
VORN_EXPORT long double __libm_cosl_k80(vorn::libm_k80_pair* out, long double x);
VORN_EXPORT long double __libm_sinln2l_k80(vorn::libm_k80_pair* out, long double y);
VORN_EXPORT long double __libm_cosln2l_k80(vorn::libm_k80_pair* out, long double y);
VORN_EXPORT long double __libm_sinln10l_k80(vorn::libm_k80_pair* out, long double y);
VORN_EXPORT long double __libm_cosln10l_k80(vorn::libm_k80_pair* out, long double y);

// The reductions of the angle c * y, for c = ln2 and ln10. The remainder stays in the unit of y.

// The q from 0 to 3 with c * y = q * pi/2 + c * (out[0] + out[1]) (mod 2 pi), for a finite y.
VORN_EXPORT int __libm_reduce_pio2ln2(double out[2], double y);
VORN_EXPORT int __libm_reduce_pio2ln10(double out[2], double y);

// The n with c * y = (n + n % 2) * pi/4 + c * (out[0] + out[1]) (mod 2 pi), for a finite y >= 0.
VORN_EXPORT int __libm_reduce_pi04ln2l(long double y, double out[2]);
VORN_EXPORT int __libm_reduce_pi04ln10l(long double y, double out[2]);
