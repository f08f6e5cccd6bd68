// Results that differ from a tiny argument by far less than half its last place, such as
// e^x - 1 = x + x^2/2 + ... or ln(1 + x) = x - x^2/2 + ... There the true value lies strictly on
// one side of x, and the result is x or its neighbour on that side as the caller's direction gives.
//
// A product that underflows cannot serve as the sliver: it rounds to zero or to a whole ulp of a
// subnormal x, and so lands on the wrong side in some direction. Scaled by 2^100, x is normal and
// the smallest normal number lies far below its last place, so the sum rounds once in the caller's
// direction and the scaling back keeps that side.
#pragma once

#include "fp/fp.h"

namespace vorn::explog {

// x + sliver, where sliver is plus or minus the smallest normal number. The result is inexact, so
// the scaling back raises underflow wherever it is subnormal, except where it is x itself.
template <class T>
VORN_INLINE T nudged_by(T x, T sliver) {
  if (fp::is_zero(x)) return x;
  if (fp::is_subnormal(x)) fp::raise_underflow<T>();
  return (x * fp::pow2<T>(100) + sliver) * fp::pow2<T>(-100);
}

// x plus a positive sliver.
template <class T>
VORN_INLINE T raised(T x) {
  return nudged_by(x, fp::min_normal<T>);
}

// x less a positive sliver.
template <class T>
VORN_INLINE T lowered(T x) {
  return nudged_by(x, -fp::min_normal<T>);
}

// x less a sliver of its own sign, as for asinh and tanh.
template <class T>
VORN_INLINE T shaved(T x) {
  return nudged_by(x, -fp::copy_sign(fp::min_normal<T>, x));
}

}  // namespace vorn::explog
