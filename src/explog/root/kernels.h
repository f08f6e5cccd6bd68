// What other families need of the roots.
#pragma once

#include "explog/records.h"

// The square root to 64 bits, whatever the x87 precision, in the caller's rounding direction. A
// negative argument is reported as sqrtl's. Where that cannot happen and the precision is already
// 64 bits, fp::sqrt gives the same without a call.
VORN_EXPORT long double __libm_square_root_x87(long double x);

// x^2 + y^2 = (sum->hi + sum->lo) * 2^result, for finite x and y. The result is 0, +-1026 or +-2052
// for double and 0, +-16386 or +-32772 for long double. The pair is not renormalised, and two zeros
// give {x, y}. The caller sets the modes.
VORN_EXPORT double __libm_hypot2_k64(vorn::libm_k64_pair* sum, double x, double y);
VORN_EXPORT long double __libm_hypot2l_k80(vorn::libm_k80_pair* sum, long double x, long double y);

// Row i is cbrt(1 / __libm_rcp_table_256[i]). hi has at most 28 bits.
VORN_EXPORT const vorn::fp::Pair<double> __libm_cbrtl_table_256[256];
