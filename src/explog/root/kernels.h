// What other families need of the roots.
#pragma once

#include "explog/records.h"

// The square root to 64 bits, whatever the x87 precision, in the caller's rounding direction. A
// negative argument is reported as sqrtl's. Where that cannot happen and the precision is already
// 64 bits, fp::sqrt gives the same without a call.
VORN_EXPORT long double __libm_square_root_x87(long double x);
