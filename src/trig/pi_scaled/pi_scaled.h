// What the functions of multiples of pi share: the exact reductions by whole periods, and the
// paths of arguments too small or too odd for a table.
#pragma once

#include "fp/fp.h"
#include "frame/report.h"

namespace vorn::trig {

// |x| mod 256, or a multiple of 256 less, exactly. Above 2^59 every double is a multiple of 512.
VORN_INLINE double reduced_by_256(double a) {
  constexpr double shifter = 0x1.8p60;
  return a < 0x1p59 ? a - ((shifter + a) - shifter) : 0;
}

// |x| mod 512, or a multiple of 512 less, exactly. Above 2^31 every float is a multiple of 512.
VORN_INLINE float reduced_by_512(float a) {
  constexpr float shifter = 0x1.8p32f;
  return a < 0x1p31f ? a - ((shifter + a) - shifter) : 0;
}

// pi x for |x| < 2^-970, formed at a scale of 2^82 so that no product underflows. A zero stays.
VORN_INLINE double tiny_pi_times(double x) {
  constexpr double pi_head = 0x1.921fb5p+1;  // of 25 bits
  constexpr double pi_rest = 0x1.110b4611a6263p-25;
  if (fp::is_zero(x)) return x;
  fp::raise_inexact();
  const auto [hi, lo] = fp::split<27>(fp::abs(x) * 0x1p82);
  const double product = hi * pi_head;  // exact
  const double rest = (pi_rest * lo + hi * pi_rest) + lo * pi_head;
  const double sum = rest + product;
  if (sum >= 0x1p-940) return fp::copy_sign(sum * 0x1p-82, x);
  // A subnormal result. The head lies on its grid, so only the tail is rounded, and once.
  const double head = fp::round_to_place<-992>(product);
  return fp::copy_sign(head * 0x1p-82 + ((product - head) + rest) * 0x1p-82, x);
}

// An infinity is reported; a NaN is not.
template <class T>
VORN_RARE T unusual_turn(Error error, T x) {
  return fp::is_nan(x) ? x + x : report(error, x * 0, x);
}

}  // namespace vorn::trig
