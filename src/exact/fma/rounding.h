// The final rounding of the integer methods of fma: a magnitude given as its leading bits and the
// bits below them, rounded on the encoding in the caller's direction, with the flags of that one
// rounding raised by arithmetic on constants: inexact, underflow when the result is tiny after
// rounding, and overflow.
#pragma once

#include "exact/significands.h"

namespace vorn::exact {

using fp::leading_zeros;

// The caller's rounding direction, from the unit that rounds T.
template <class T>
VORN_INLINE fp::Rounding rounding_of() {
  if constexpr (fp::Extended<T>)
    return fp::x87::rounding();
  else
    return fp::mxcsr::rounding();
}

// Whether rounding a magnitude with these bits below its last place adds one to it.
VORN_INLINE bool rounds_up(fp::Rounding direction, bool negative, bool odd, uint64_t below) {
  constexpr uint64_t half = uint64_t{1} << 63;
  switch (direction) {
    case fp::Rounding::nearest:
      return below > half || (below == half && odd);
    case fp::Rounding::upward:
      return !negative && below != 0;
    case fp::Rounding::downward:
      return negative && below != 0;
    default:
      return false;
  }
}

// A magnitude whose leading bit is worth 2^(field - bias), with `digits` bits in significand and
// the next 64 in below (the last of them also standing for any further one), rounded into T.
template <class T>
VORN_INLINE T round_into(bool negative, int field, uint64_t significand, uint64_t below) {
  using Format = fp::Format<T>;
  constexpr int digits = Format::digits;
  if (field >= Format::special_exponent) return fp::overflow<T>(negative);

  const fp::Rounding direction = rounding_of<T>();
  bool tiny = false;
  if (field <= 0) {
    // Tiny after rounding, unless the rounding to full precision would reach the smallest normal.
    constexpr uint64_t all_ones = ~uint64_t{0} >> (64 - digits);
    tiny = field < 0 || significand != all_ones || !rounds_up(direction, negative, true, below);
    const auto shift = static_cast<unsigned>(1 - field);
    if (shift > digits) {
      below = 1;
      significand = 0;
    } else {
      const uint64_t lost = fp::shift_left(significand, 64 - shift);
      below = lost | fp::shift_right(below, shift) | (fp::shift_left(below, 64 - shift) != 0);
      significand = fp::shift_right(significand, shift);
    }
    field = 0;
  }
  if (below != 0) {
    fp::raise_inexact<T>();
    if (tiny) fp::raise_underflow<T>();
    if (rounds_up(direction, negative, significand % 2 != 0, below)) {
      ++significand;
      if constexpr (fp::Extended<T>) {
        // A carry out of the explicit leading bit, or into it from a subnormal.
        if (significand == 0) {
          significand = Format::leading_bit;
          ++field;
        } else if (field == 0 && significand == Format::leading_bit) {
          field = 1;
        }
        if (field >= Format::special_exponent) return fp::overflow<T>(negative);
      }
    }
  }
  if constexpr (fp::Extended<T>) {
    return fp::from_fields(static_cast<uint16_t>(field | negative << 15), significand);
  } else {
    // The leading bit carries into the field, and a carry out of the significand moves it on.
    const auto magnitude = static_cast<fp::Bits<T>>(
        (fp::Bits<T>(std::max(field - 1, 0)) << Format::exponent_shift) + significand);
    if (magnitude >= Format::infinity) return fp::overflow<T>(negative);
    return fp::from_bits<T>(magnitude | fp::Bits<T>{negative} << Format::sign_shift);
  }
}

// The same, with a short way for an exact normal result.
template <class T>
VORN_INLINE T rounded(bool negative, int field, uint64_t significand, uint64_t below) {
  using Format = fp::Format<T>;
  if (below == 0 && field > 0 && field < Format::special_exponent) [[likely]] {
    if constexpr (fp::Extended<T>) {
      return fp::from_fields(static_cast<uint16_t>(field | negative << 15), significand);
    } else {
      const auto magnitude = static_cast<fp::Bits<T>>(
          (fp::Bits<T>(field - 1) << Format::exponent_shift) + significand);
      return fp::from_bits<T>(magnitude | fp::Bits<T>{negative} << Format::sign_shift);
    }
  }
  return round_into<T>(negative, field, significand, below);
}

}  // namespace vorn::exact
