// The leading terms of Stirling's series, in plain 80-bit arithmetic.
#pragma once

#include "fp/attributes.h"

namespace vorn::special::gamma {

inline constexpr long double ln_sqrt_two_pi = 0x1.d67f1c864beb4a6ap-1L;

// ln Gamma(x) for a large x, given ln x.
VORN_INLINE long double stirling_leading(long double x, long double logarithm) {
  return ((x - 0.5f) * logarithm + ln_sqrt_two_pi) - x;
}

// -ln|x| - ln Gamma(|x|) for a large negative x, given ln|x|.
VORN_INLINE long double stirling_mirrored(long double x, long double logarithm) {
  return ((x - 0.5f) * logarithm - ln_sqrt_two_pi) - x;
}

}  // namespace vorn::special::gamma
