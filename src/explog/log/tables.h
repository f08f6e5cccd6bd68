// The exported tables of the logarithms, which other families read too.
//
// Row i serves a significand m in [1, 2) whose leading 8 fraction bits are i. The reciprocal r of
// that row has at most 11 bits, and |m * r - 1| < 0.00212.
#pragma once

#include "fp/pair.h"

namespace vorn::explog {

// A logarithm whose head has at most 21 bits. The low part comes first in memory.
struct ShortLogarithm {
  double lo;
  double hi;
};

// The row of a normal x.
template <class T>
VORN_INLINE unsigned row_of_256(const T& x) {
  return static_cast<unsigned>(fp::bits(x) >> (fp::Format<T>::fraction_bits - 8)) % 256;
}

}  // namespace vorn::explog

// r
VORN_EXPORT const float __libm_rcp_table_256[256];
VORN_EXPORT const double __libm_double_rcp_table_256[256];

// -ln r
VORN_EXPORT const double __libm_logf_table_256[256];

// -ln r and -log2 r, to 74 bits.
VORN_EXPORT const vorn::explog::ShortLogarithm __libm_log_table_256[256];
VORN_EXPORT const vorn::explog::ShortLogarithm __libm_log2_table_256[256];

// -ln r, -log2 r and -log10 r, to 92 bits. hi has at most 40.
VORN_EXPORT const vorn::fp::Pair<double> __libm_logl_table_256[256];
VORN_EXPORT const vorn::fp::Pair<double> __libm_log2l_table_256[256];
VORN_EXPORT const vorn::fp::Pair<double> __libm_log10l_table_256[256];
