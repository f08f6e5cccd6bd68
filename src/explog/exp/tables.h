// The exported tables of the exponentials, which other families read too.
#pragma once

#include "fp/pair.h"

namespace vorn::explog {

// The value hi + lo, stored with its low part first.
struct LowFirst {
  double lo;
  double hi;
};

}  // namespace vorn::explog

// Row 32 + j is 2^(j/64) rounded to nearest, for j from -32 to 32.
VORN_EXPORT const double __libm_expf_table_64[68];

// Row 64 + j is 2^(j/128), for j from -64 to 64. hi has at most 32 bits.
VORN_EXPORT const vorn::explog::LowFirst __libm_exp_table_128[130];

// Row 128 + j is 2^(j/256), for j from -128 to 128. hi has at most 32 bits.
VORN_EXPORT const vorn::fp::Pair<double> __libm_expl_table_256[258];
