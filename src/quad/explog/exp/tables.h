// The exported tables of the binary128 exponentials. In each entry, hi is the value rounded to 64
// bits and lo is the rest, rounded likewise.
#pragma once

#include "explog/kernels.h"

// Entry 64 + k is 2^(k/128) and entry 129 + 64 + k is 2^(k/16384), for |k| <= 64.
VORN_EXPORT const vorn::libm_k80_pair __libm128_expq_tz_table[258];

// The same powers, less 1.
VORN_EXPORT const vorn::libm_k80_pair __libm128_expq_tm1z_table[258];

// Entry 128 + k is 2^(k/256) - 1, for |k| <= 128. For pow, compound and annuity.
VORN_EXPORT const vorn::libm_k80_pair __libm128_expq_table_256m1x[257];
