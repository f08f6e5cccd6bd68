// Exact operations that other families call. None of them reports an error.
#pragma once

#include "fp/bits.h"

// The number in a NaN's tag, modulo 2^64: decimal, octal after "0" or hexadecimal after "0x".
// A null pointer, or a string with anything else in it, gives 0.
VORN_EXPORT vorn::uint64_t __libm_conv_strtoull(const char* text);

// The same as fabsl.
VORN_EXPORT long double __libm_fp_absolute_val_x87(long double x);

// x * 2^n, for a finite x. The caller has set the x87 to 64-bit precision.
VORN_EXPORT long double __libm_internal_ldexpl(long double x, int n);
