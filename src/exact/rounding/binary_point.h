// Cutting a number at its binary point, and deciding which way the cut-off fraction rounds. This is
// work on encodings: it raises no flag.
#pragma once

#include "exact/operands.h"

namespace vorn::exact {

using fp::Rounding;

// From here on every number is an integer.
template <class T>
inline constexpr T integral_limit = fp::pow2<T>(fp::Format<T>::fraction_bits);

// Whether there are significand bits on both sides of the binary point.
template <class T>
VORN_INLINE bool straddles_point(const T& x) {
  return fp::magnitude_in<1, integral_limit<T>>(x);
}

// A magnitude in fixed point: whole + fraction * 2^-64.
struct FixedPoint {
  static constexpr uint64_t half = uint64_t{1} << 63;

  uint64_t whole;
  uint64_t fraction;
};

// For 1 <= |x| < 2^64.
template <class T>
VORN_INLINE FixedPoint fixed_point(const T& x) {
  uint64_t significand = static_cast<uint64_t>(fp::bits(x)) << (64 - fp::Format<T>::digits);
  if constexpr (fp::Sse<T>) significand |= uint64_t{1} << 63;
  const int exponent = fp::exponent(x);
  return {significand >> (63 - exponent), significand << 1 << exponent};
}

// Whether a magnitude rounds away from zero.
VORN_INLINE bool rounds_outward(Rounding direction, bool negative, FixedPoint magnitude) {
  if (direction == Rounding::nearest)  // an odd integer breaks the tie
    return (magnitude.fraction | magnitude.whole % 2) > FixedPoint::half;
  if (direction == Rounding::toward_zero) return false;
  return magnitude.fraction != 0 && negative == (direction == Rounding::downward);
}

// Whether x lies halfway between `even`, the integral value that rounding to even gave it, and the
// next one out. From 1/2 on their difference is exact and never subnormal, which flush-to-zero
// would take for zero with underflow.
template <class T>
VORN_INLINE bool is_tie(const T& x, const T& even) {
  return !fp::magnitude_below<0.5>(x) && fp::abs(x) - fp::abs(even) == T{0.5};
}

// The integral value on the inner or the outer side of an x that straddles the point.
template <class T>
VORN_INLINE T to_integral(const T& x, bool outward) {
  const int places = fp::Format<T>::fraction_bits - fp::exponent(x);
  if constexpr (fp::Extended<T>) {
    const auto [significand, sign_exponent] = fp::fields(x);
    const uint64_t inner = significand >> places << places;
    const uint64_t chosen = inner + (uint64_t{outward} << places);
    // The stored leading bit keeps a carry from reaching the exponent. An x that lacks it is an
    // operand that the x87 rejects: the sum makes the default NaN of it, with invalid, and so must
    // the inner value.
    if ((inner & chosen & fp::Format<T>::leading_bit) == 0) [[unlikely]] {
      if (!outward) return fp::invalid<T>();
      return at_full_precision<sum<T>>(fp::from_fields(sign_exponent, inner), signed_as(x, 1));
    }
    return fp::from_fields(sign_exponent, chosen);
  } else {
    return fp::from_bits<T>(((fp::bits(x) >> places) + outward) << places);
  }
}

// |x| < 1, rounded to 0 or 1 with its sign.
template <ZeroTest zero_test, class T>
VORN_INLINE T round_below_one(const T& x, Rounding direction) {
  if (is_rejected(x)) [[unlikely]]
    return fp::invalid<T>();
  if (direction == Rounding::nearest)
    return signed_as(x, fp::magnitude_bits(x) > fp::bits(T{0.5}) ? 1 : 0);
  if (direction == Rounding::toward_zero || is_zero<zero_test>(x)) return signed_as(x, 0);
  return signed_as(x, fp::sign_bit(x) == (direction == Rounding::downward) ? 1 : 0);
}

// x rounded to an integral value, never raising inexact.
template <Nans nans = Nans::quieted, ZeroTest zero_test = ZeroTest::bits, class T>
VORN_INLINE T round_silently(const T& x, Rounding direction) {
  if (straddles_point(x)) [[likely]]
    return to_integral(x, rounds_outward(direction, fp::sign_bit(x), fixed_point(x)));
  return fp::magnitude_below<1>(x) ? round_below_one<zero_test>(x, direction) : pass_on<nans>(x);
}

}  // namespace vorn::exact
