// The last step of the exact operations whose results may not fit: rounding in the caller's SSE
// direction, with the flags. Tininess is judged after rounding.
#pragma once

#include "quad/rounding.h"

namespace vorn::quad {

// The caller's direction, for a result that is inexact: learning it raises that flag.
VORN_INLINE Rounding direction_with_inexact() {
  return fp::is_directed() ? fp::mxcsr::rounding() : Rounding::nearest;
}

VORN_INLINE bool has_guard_bits(uint128_t significand) {
  return significand % (1 << guard_bits) != 0;
}

// Whether x would lie below the normal range if it were rounded to 113 bits with any exponent.
VORN_INLINE bool stays_tiny(const Wide& x, Rounding direction) {
  const int carry = drop_guard_bits(x.significand, x.negative, direction) >> Format::digits;
  return x.exponent + carry < Format::min_exponent;
}

// For an x that is tiny, or that may overflow.
VORN_RARE inline Rounded pack_near_limits(Wide x) {
  const Rounding direction = fp::mxcsr::rounding();
  const Rounded result = round_wide(x, direction);
  if (result.range == Range::overflow) {
    fp::raise_overflow();
  } else if (has_guard_bits(result.range == Range::tiny ? denormalised(x) : x.significand)) {
    if (stays_tiny(x, direction)) fp::raise_underflow();
    fp::raise_inexact();
  }
  return result;
}

VORN_INLINE Rounded pack(const Wide& x) {
  if (x.exponent < Format::min_exponent || x.exponent >= Format::max_exponent) [[unlikely]]
    return pack_near_limits(x);
  if (!has_guard_bits(x.significand)) return {narrow(x), Range::normal};
  return round_wide(x, direction_with_inexact());
}

}  // namespace vorn::quad
