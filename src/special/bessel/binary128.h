// The way to the binary128 Bessel functions: the conversions to binary128, which is exact, and
// back, which rounds to 80 bits.
#pragma once

#include <vorn/quad.h>

#include "fp/attributes.h"
#include "kolrt.h"

namespace vorn::bessel {

// The conversions to binary128, which is exact, and back.
VORN_INLINE vorn_quad widened(long double x) {
  vorn_quad wide;
  __ltoq(&wide, x);
  return wide;
}

VORN_INLINE long double narrowed(vorn_quad x) { return __qtol(&x); }

}  // namespace vorn::bessel
