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
