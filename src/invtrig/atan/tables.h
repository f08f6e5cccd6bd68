// The exported tables of the arctangents.
#pragma once

#include "fp/pair.h"

// Row 256q + k, for |k| <= 128, is q right angles plus atan(k/128), from 0 in row 0 to half a turn
// in row 512: in radians, and in degrees. hi has at most 32 bits.
VORN_EXPORT const vorn::fp::Pair<double> __libm_atanl_table_128[514];
VORN_EXPORT const vorn::fp::Pair<double> __libm_atandl_table_128[514];

// For b = 1/32, 2/32, ... 8: atan b as a head of 27 bits and the rest, and b. Then pi/2 as a pair,
// and two zeros. The library itself does not read it.
VORN_EXPORT const double __libm_atan_table[772];
