// Natural logarithms for other families, with more precision than their callers' results have.
//
// They compute in the caller's rounding direction and report nothing. The 80-bit kernels need the
// x87 at 64-bit precision. Where a result is infinite or a NaN, it is in hi, and lo is 0.
#pragma once

#include "explog/records.h"

// ln x for a positive normal x, to about 33 bits.
VORN_EXPORT double __libm_log_k32(double x);

// ln(x + x_lo) to about 59 bits, where x_lo is at most about an ulp of x. The pair is not
// normalised. A zero gives -infinity and a finite negative x a NaN in both parts, without a flag.
VORN_EXPORT void __libm_log_k64(vorn::libm_k64_pair* out, double x, double x_lo);

// ln(hi + lo) to about 74 bits. The returned factor is 0 for an argument of exactly 1, else 1.
VORN_EXPORT long double __libm_logl_k80(vorn::libm_k80_pair* out, long double hi, long double lo);

// ln(1 + in) to about 82 bits, not normalised. The returned factor is always 1.
VORN_EXPORT long double __libm_log1pl_k80(vorn::libm_k80_pair* out, const vorn::libm_k80_pair* in);

// ln(in) and ln(1 + in), with an exponent of 0; but ln(1 + in) for |in| < 2^-127 is a copy of `in`.
// Both may normalise `in` where it lies.
VORN_EXPORT void __libm_log_k80(vorn::libm_k80_scaled* out, vorn::libm_k80_scaled* in);
VORN_EXPORT void __libm_log1p_k80(vorn::libm_k80_scaled* out, vorn::libm_k80_scaled* in);

namespace vorn::explog {

// ln 2 and ln 10 as pairs whose heads have at most 31 bits, so that the head times a part of 32
// bits or fewer is exact.
inline constexpr libm_k80_pair ln2_short_head = {0x1.62e42ffp-1L, -0x1.718432a1b0e2634p-35L};
inline constexpr libm_k80_pair ln10_short_head = {0x1.26bb1bbcp1L, -0x1.555d4fa456a4a752p-32L};

}  // namespace vorn::explog
