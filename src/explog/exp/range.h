// How e^x, 2^x and 10^x treat the ends of their range.
#pragma once

#include "explog/exp/steps.h"
#include "frame/report.h"

namespace vorn::explog {

inline constexpr RangeErrors exp_errors = {Error::exp_overflow, Error::exp_underflow};
inline constexpr RangeErrors exp2_errors = {Error::exp2_overflow, Error::exp2_underflow};
inline constexpr RangeErrors exp10_errors = {Error::exp10_overflow, Error::exp10_underflow};

// The result y for a finite x, reported unless it is normal and inside the range. No argument
// brings e^x, 2^x, 10^x or e^x - 1 within a unit of the largest value from below, so that value, as
// an infinity, is always an overflow.
template <class T>
VORN_INLINE T checked(RangeErrors errors, T y, T x) {
  if (fp::magnitude_in<fp::min_normal<T>, fp::max_finite<T>>(y)) return y;
  return report(fp::at_overflow(y) ? errors.overflow : errors.underflow, y, x);
}

// e^x - 1 for a finite x so far below zero that e^x is less than half a unit in the last place of
// 1: -1 plus a sliver, which rounds as the result does, with inexact.
template <class T>
VORN_INLINE T all_but_minus_one() {
  return fp::opaque(fp::min_normal<T>) - 1;
}

// Whether -lowest < x < highest. False for a NaN.
template <auto lowest, auto highest, class T>
VORN_INLINE bool in_range(const T& x) {
  return fp::sign_bit(x) ? fp::magnitude_below<lowest>(x) : fp::magnitude_below<highest>(x);
}

// The result for an x beyond the range. A NaN comes back quiet.
template <class T>
VORN_INLINE T saturated(T x) {
  if (fp::is_nan(x)) return x + x;
  if (fp::is_infinite(x)) return fp::sign_bit(x) ? 0 : x;
  return fp::sign_bit(x) ? fp::underflow<T>() : fp::overflow<T>();
}

// The same, reported if x is finite.
template <class T>
VORN_RARE T exp_rare_range(RangeErrors errors, T x) {
  if (!fp::is_finite(x)) return saturated(x);
  return report(fp::sign_bit(x) ? errors.underflow : errors.overflow, saturated(x), x);
}

// A subnormal 80-bit result that keeps 52 bits or more, from this count of 256 steps to the octave
// up, would suffer from a second rounding. Its head is cut so short that it scales exactly.
inline constexpr int lowest_long_subnormal = -4196735;

// Below it e^x is subnormal in the 80-bit format.
inline constexpr long double ln_subnormal_limit = -0x1.62d918ce2421d65ep13L;  // ln 2^-16382

// An 80-bit result that may be subnormal, as it is for x < subnormal_limit.
VORN_INLINE long double scale_to_extended(RangeErrors errors, Unscaled<long double> power,
                                          long double x, long double subnormal_limit) {
  const auto scaled = [m = power.m, negative = fp::sign_bit(x)](long double part) {
    return scale_in_two(part, m, negative);
  };
  long double y = 0;
  if (power.steps >= lowest_long_subnormal && x < subnormal_limit)
    y = fp::scaled_once<fp::Cut::sum_by_multiple, 12>(power.value, scaled);
  else
    y = scaled(power.value.hi + power.value.lo);

  if (!(y < fp::min_normal<long double>)) return y;
  fp::raise_underflow<long double>();
  return report(errors.underflow, y, x);
}

}  // namespace vorn::explog
