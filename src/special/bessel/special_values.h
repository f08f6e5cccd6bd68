// The results of the double and the float forms that need no approximation.
#pragma once

#include "fp/fp.h"
#include "frame/report.h"

namespace vorn::special::bessel {

// J1(x) = x/2 - x^3/16 + ..., for x != 0 with |x| below the last place of 1: x/2 less a tiny
// amount, rounded once in the caller's direction, so that the value below x/2 shows in every
// direction and at every size. Both are taken 2^magnified larger, where neither is subnormal, and
// rounded once into the result's grid; the amount, 2^-(digits + 8) of x/2, lies below half of any
// place of the result, and x/2 never lies midway between two results that it would change. A
// subnormal result keeps the sign of x, also where it rounds to zero. The double and float J1
// raise underflow for every such x, as the tiny product that the amount once was raised it.
enum class Underflow : uint8_t { always, where_tiny };

template <class T, Underflow underflow = Underflow::always>
VORN_RARE T half_toward_zero(T x) {
  constexpr int digits = fp::Format<T>::digits;
  constexpr int magnified = 2 * digits + 16;
  const T half = x * fp::pow2<T>(magnified - 1);
  const T result =
      fp::scaled_down_once<magnified>(fp::Pair<T>{half, -half * fp::pow2<T>(-(digits + 8))});
  if constexpr (underflow == Underflow::always) fp::raise_underflow<T>();
  return result != 0 ? result : fp::copy_sign(T{0}, x);
}

// Y0 and Y1 of what is not a positive finite number: the IEEE results. The reproducible forms of
// the double functions return a NaN as they find it.
enum class NaNs : uint8_t { quieted, as_found };

template <class T, NaNs nans = NaNs::quieted>
VORN_INLINE T second_kind_special(T x) {
  if (fp::is_nan(x)) return nans == NaNs::quieted ? fp::times_one(x) : x;
  if (fp::is_zero(x)) return fp::pole<T>(true);
  return x > 0 ? T{0} : fp::invalid<T>();
}

// The tables hold no code for the overflow of Y1 and Yn. The cotangent's serves, whose 1/x leaves
// the range as -2/(pi x) does: it sets ERANGE in every error mode and does nothing else, as the
// binary128 functions' own overflow does, and no hook is shown another function's name.
inline constexpr Error overflow_error = Error::cot_overflow;

// A result beyond the range, rounded in the caller's direction, and reported.
template <class T>
VORN_RARE T reported_overflow(T result, T x) {
  return report(overflow_error, result, x);
}

// Y1(x) = -2/(pi x) + O(x ln x) lies beyond the range at and below the last subnormal under
// 2/(pi max), and beyond it in round-to-nearest too: no argument lies in between.
template <class T>
inline constexpr T y1_overflow_limit =
    std::same_as<T, float> ? T{0x1.45f3p-129f} : T{0x1.45f306dc9c88p-1025};

// Y1 of what is not a finite number above y1_overflow_limit.
template <class T, NaNs nans = NaNs::quieted>
VORN_RARE T y1_rare(T x) {
  if (fp::is_finite(x) && x > 0) return reported_overflow(fp::overflow<T>(true), x);
  return second_kind_special<T, nans>(x);
}

}  // namespace vorn::special::bessel
