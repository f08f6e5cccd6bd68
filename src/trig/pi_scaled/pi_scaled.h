// What the functions of multiples of pi share: the exact reductions by whole periods, and the
// paths of arguments too small or too odd for a table.
#pragma once

#include "fp/fp.h"
#include "frame/report.h"
#include "trig/tiny_product.h"

namespace vorn::trig {

// |x| mod 256, or a multiple of 256 less, exactly. Above 2^59 every double is a multiple of 512.
// The zero there is opaque, so that the sums on it round in the caller's direction at run time, as
// those on a - a do below.
VORN_INLINE double reduced_by_256(double a) {
  constexpr double shifter = 0x1.8p60;
  return a < 0x1p59 ? a - ((shifter + a) - shifter) : fp::opaque(0.0);
}

// |x| mod 512, or a multiple of 512 less, exactly. Above 2^31 every float is a multiple of 512.
VORN_INLINE float reduced_by_512(float a) {
  constexpr float shifter = 0x1.8p32f;
  return a < 0x1p31f ? a - ((shifter + a) - shifter) : fp::opaque(0.0f);
}

// pi x, for |x| < 2^-300.
VORN_INLINE double tiny_pi_times(double x) {
  return tiny_product<82>(x, {0x1.921fb5p+1, 0x1.110b4611a6263p-25});
}

// An infinity is reported; a NaN is not.
template <class T>
VORN_RARE T turn_rare(Error error, T x) {
  return fp::is_nan(x) ? x + x : report(error, x * 0, x);
}

}  // namespace vorn::trig
