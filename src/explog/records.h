// The records in which kernels pass values of more than working precision.
#pragma once

#include "fp/pair.h"

namespace vorn {

using libm_k64_pair = fp::Pair<double>;
using libm_k80_pair = fp::Pair<long double>;

// The value (hi + lo) * 2^exponent.
struct libm_k80_scaled {
  long double hi;
  long double lo;
  int32_t exponent;
};

}  // namespace vorn

// Moves the exponent of hi into `exponent`, so that 1 <= |hi| < 2. A lo that lies 256 binades or
// more below hi is dropped. A record whose hi is zero, infinite or a NaN stays as it is.
// The caller has set the x87 to 64-bit precision.
VORN_EXPORT void __libm_normalizel_k80(vorn::libm_k80_scaled* record);
