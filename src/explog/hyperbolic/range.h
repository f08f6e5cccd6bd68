// How sinh, cosh and tanh treat the ends of their range.
#pragma once

#include "explog/hyperbolic/exponentials.h"
#include "explog/slivers.h"
#include "frame/report.h"

namespace vorn::explog::hyperbolic {

// The results for an x that overflows, an infinity or a NaN, which comes back quiet.

template <class T>
VORN_RARE T sinh_rare_range(T x) {
  if (!fp::is_finite(x)) return x + x;
  return report(Error::sinh_overflow, fp::overflow<T>(fp::sign_bit(x)), x);
}

template <class T>
VORN_RARE T cosh_rare_range(T x) {
  return fp::is_finite(x) ? report(Error::cosh_overflow, fp::overflow<T>(), x) : x * x;
}

// The reporter cannot replace either of two results.
template <class T>
VORN_INLINE SinhAndCosh<T> overflowed(SinhAndCosh<T> y, T x) {
  report(Error::sinhcosh_overflow, y.sinh, x);
  return y;
}

// Both NaNs come back quiet.
template <class T>
VORN_RARE SinhAndCosh<T> both_rare_range(T x) {
  if (!fp::is_finite(x)) return {x + x, x * x};
  return overflowed<T>({fp::overflow<T>(fp::sign_bit(x)), fp::overflow<T>()}, x);
}

// The result y for a finite x, reported if it lies beyond the range. No argument below the
// overflow gets within 19 units of the largest value, so that value is always an overflow.
template <class T>
VORN_INLINE T checked(Error overflow, T y, T x) {
  return fp::at_overflow(y) ? report(overflow, y, x) : y;
}

// Both results, where the sine is so large that the cosine is its magnitude. A directed rounding
// takes a negative sine the other way, so for x < 0 the cosine is rounded on its own.
template <auto half_exp, class T>
VORN_INLINE SinhAndCosh<T> both_from_large(double magnitude, T x) {
  const T cosh = half_exp(magnitude, false);
  const SinhAndCosh<T> y = {fp::sign_bit(x) ? half_exp(magnitude, true) : cosh, cosh};
  return fp::at_overflow(y.sinh) || fp::at_overflow(cosh) ? overflowed(y, x) : y;
}

// Tiny arguments. A zero passes through all of these unchanged and without a flag.

// x * (1 + 2^-place), which rounds as sinh x would. The scaling keeps a normal x from underflowing.
template <int place, class T>
VORN_INLINE T nudged_outward(T x) {
  return (x + x * fp::pow2<T>(place)) * fp::pow2<T>(-place);
}

// x plus or minus a product of its sign that underflows.
template <class T>
VORN_INLINE T underflowing_outward(T x) {
  return fp::is_zero(x) ? x : x + fp::underflow<T>(fp::sign_bit(x));
}

// x itself in every direction, for an x that is not normal.
template <class T>
VORN_INLINE T with_underflow(T x) {
  fp::evaluate(x * x);
  return x;
}

// tanh x where it is all but 1 or -1, rounded in the caller's direction. A NaN comes back quiet.
template <class T>
VORN_INLINE T tanh_saturated(T x) {
  if (fp::is_nan(x)) return x + x;
  const T one = fp::copy_sign(T{1}, x);
  return fp::is_infinite(x) ? one : one - one * fp::min_normal<T>;
}

// tanh x where it rounds to x, 1 or -1: a tiny x shaved as the direction asks, and beyond the last
// band 1 or -1 in every direction. A NaN is made quiet.
template <class T>
VORN_INLINE T tanh_at_ends(T x) {
  if (fp::is_nan(x)) return x + x;
  if (fp::magnitude_below<1.0f>(x)) return shaved(x);
  if (fp::is_finite(x)) fp::raise_inexact();
  return fp::copy_sign(T{1}, x);
}

}  // namespace vorn::explog::hyperbolic
