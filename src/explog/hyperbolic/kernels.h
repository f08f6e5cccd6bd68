// sinh and cosh to more than working precision, for the complex functions.
//
// The value is (out->hi + out->lo) * 2^k, where k is returned, so the pair cannot overflow. It is
// not normalised, and k may be -1.
// The kernels work in the caller's rounding direction and report nothing. The errors given are
// relative, and hold when rounding to nearest.
#pragma once

#include "explog/records.h"

// To 2^-62 for |x| < 2048. From |x| = 2^22 on, out->hi is infinite, with k = 0 and no flag.
VORN_EXPORT int __libm_sinh_k64(vorn::libm_k64_pair* out, double x);
VORN_EXPORT int __libm_cosh_k64(vorn::libm_k64_pair* out, double x);

// To 2^-72; the x87 must be at its full precision. From |x| = 2^22 on, out->hi and k are infinite,
// with no flag. For a NaN both are NaNs.
VORN_EXPORT long double __libm_sinhl_k80(vorn::libm_k80_pair* out, long double x);
VORN_EXPORT long double __libm_coshl_k80(vorn::libm_k80_pair* out, long double x);
