// What e^x, 2^x and 10^x come to where nothing needs to be computed.
#pragma once

#include <optional>

#include "quad/frame.h"

namespace vorn::quad {

// Beyond ln 2^16495 = 11433.46, e^-x is below half the smallest subnormal.
inline constexpr double exp_underflow_limit = 11433.5;

// For an x so small that the result rounds like a neighbour of 1, so large that it is out of range,
// or not finite. Without an `underflow` error, only the flags tell of one.
VORN_RARE inline Quad exp_rare(Rounding direction, Quad x, Error overflow,
                               std::optional<Error> underflow) {
  const bool negative = fp::sign_bit(x);
  if (fp::is_nan(x)) return quieted(x);
  if (fp::is_infinite(x)) return negative ? zero : infinity;
  if (fp::is_zero(x)) return one;

  if (fp::magnitude_below<1.0>(x)) {
    signal_if_subnormal(x);
    fp::raise_inexact();
    return negative ? nudge_toward_zero(one, direction) : nudge_away(one, direction);
  }

  if (!negative) return overflow_error(overflow, overflowed(false, direction), x);
  const Quad result = underflowed(false, direction);
  if (underflow) return underflow_error(*underflow, result, x);
  fp::raise_underflow();
  return result;
}

// x if it is an integer, and otherwise 0; |x| < 2^31.
VORN_INLINE int small_integer_or_zero(Quad x) {
  const int exponent = fp::exponent(x);
  if (low_word(x) != 0 || exponent < 0) return 0;
  const uint64_t significand = high_word(x) << 15 | uint64_t{1} << 63;
  if (significand << (exponent + 1) != 0) return 0;
  const int magnitude = static_cast<int>(significand >> (63 - exponent));
  return fp::sign_bit(x) ? -magnitude : magnitude;
}

}  // namespace vorn::quad
