// Exponentials to more than working precision, for functions that go on computing with them.
//
// They work in the caller's rounding direction and report nothing. A pair comes with a power of two
// that the caller applies, so it neither overflows nor underflows. The errors given are relative,
// and hold when rounding to nearest.
#pragma once

#include "explog/records.h"

// e^x as a double, for |x| < 1063. Nothing is checked.
VORN_EXPORT double __libm_exp_k32(double x);

// b^x = (out->hi + out->lo) * 2^*k, to 2^-66 for |x| < 32 and to 2^-61 throughout. Only the pair
// for b = 10 is normalised.
//
// From |x| = 4096 on (2048 for b = 10), out->hi is infinity or 0, with *k = 0 and no flag.
VORN_EXPORT void __libm_exp_k64(int* k, vorn::libm_k64_pair* out, double x);
VORN_EXPORT void __libm_exp2_k64(int* k, vorn::libm_k64_pair* out, double x);
VORN_EXPORT void __libm_exp10_k64(int* k, vorn::libm_k64_pair* out, double x);

// b^(in->hi + in->lo) = (out->hi + out->lo) * 2^k, where k is returned; to 2^-72 for b = e, and
// 2^-76 otherwise. The x87 must be at its full precision, and `out` may be `in`.
//
// From |in->hi| = 2^22 on (2^21 for b = 10), out->hi is infinity or 0, with no flag; k is then
// out->hi if it is a long double, and INT_MAX or INT_MIN if it is an int.
VORN_EXPORT long double __libm_expl_k80(vorn::libm_k80_pair* out, const vorn::libm_k80_pair* in);
VORN_EXPORT int __libm_exp2l_k80(vorn::libm_k80_pair* out, const vorn::libm_k80_pair* in);
VORN_EXPORT int __libm_exp10l_k80(vorn::libm_k80_pair* out, const vorn::libm_k80_pair* in);

// e^(in->hi + in->lo) - 1 in the same form, to 2^-71 and not normalised. k is 0 for arguments below
// 8192, and out->hi overflows from 32768 ln2 on. This kernel sets the x87's precision itself.
VORN_EXPORT int __libm_expm1l_k80(vorn::libm_k80_pair* out, const vorn::libm_k80_pair* in);
