// The exported tables that the binary128 functions share, and their error entry.
#pragma once

#include "fp/bits.h"

// Special results in pairs, for an argument of either sign. Inside the library they go by name: see
// quad/words.h.
VORN_EXPORT const vorn::Quad __libm128_const_q_table[20];

// Entry i is 1 / (1 + (i + 1/2)/256) to 11 bits. Its product with any x in
// [1 + i/256, 1 + (i + 1)/256) lies within 0.00212 of 1. Another name for __libm_rcp_table_256.
VORN_EXPORT const float __libm128_rcpq_table_256f[256];

// Entry 127 + k is 2^k; the first is 0 and the last infinity.
VORN_EXPORT const float __libm128_scaleq_table_256x[256];

// The same as __libm_error_support.
VORN_EXPORT void __libm128_error_support(const void* arg1, const void* arg2, void* result,
                                         int code);
