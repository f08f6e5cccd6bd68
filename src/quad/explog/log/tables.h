// The exported tables of the binary128 logarithms.
#pragma once

#include "explog/kernels.h"

namespace vorn::quad {

// Triples, with their third words apart from the first two.
struct SeedLogarithms {
  libm_k80_pair leading[288];
  long double lo[288];
};

}  // namespace vorn::quad

// The factors of three levels of reduction. They have at most 21, 21 and 20 bits.
//     0 + i   1 / (1 + i * 2^-6), rounded up; i < 64
//    64 + i   1 / (1 + i * 2^-12), rounded up; i < 64
//   128 + i   1 / (1 + (i + 1/2) * 2^-19), rounded down; i < 128
VORN_EXPORT const float __libm128_logq_g_table[264];

// The reciprocals of the first two levels times 2^32, rounded up. 0 stands for 2^32.
VORN_EXPORT const std::uint32_t __libm128_logq_z_table[128];

// -log g in the bases e, 2 and 10, for the factors g of
//     0 + i   the first level
//    64 + i   the first level, doubled
//   128 + i   the second level
//   192 + i   the third level
VORN_EXPORT const vorn::libm_k80_pair __libm128_logq_hlnz_table[321];
VORN_EXPORT const vorn::libm_k80_pair __libm128_logq_hl2z_table[321];
VORN_EXPORT const vorn::libm_k80_pair __libm128_logq_hlgz_table[321];

// For the powers. Entry i < 256 is -ln s, where s is entry i of __libm128_rcpq_table_256f; for
// i >= 224, entry i + 32 is -ln 2s.
VORN_EXPORT const vorn::quad::SeedLogarithms __libm128_logq_table_256x;
