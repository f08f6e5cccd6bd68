// The exported tables of the binary128 circular functions and their inverses. In each entry, hi is
// the value rounded to 64 bits and lo is the rest, rounded likewise.
#pragma once

#include "explog/kernels.h"

// Entry k is sin(k * pi/1024).
VORN_EXPORT const vorn::libm_k80_pair __libm128_sincosq_table_512x[513];

// Entry k is the sine of k degrees.
VORN_EXPORT const vorn::libm_k80_pair __libm128_sincosdq_table_90x[91];

// Entry k is the tangent of k degrees, or 0 at the pole.
VORN_EXPORT const vorn::libm_k80_pair __libm128_tancotdq_table1_90x[91];

// Entry k is the sum of the tangent and the cotangent of k degrees, or 0 at the poles.
VORN_EXPORT const vorn::libm_k80_pair __libm128_tancotdq_table2_90x[91];

// Entry k is the polar angle of the point k/128 along the path from (1, 0) by (1, 1) and (-1, 1) to
// (-1, 0). Up to k = 128 that is atan(k/128).
VORN_EXPORT const vorn::libm_k80_pair __libm128_atanq_table_128x[513];
