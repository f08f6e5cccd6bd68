// x * y + z rounded once, in integer arithmetic, for finite non-zero x, y and z in any format.
//
// The product of the significands is exact in 128 bits. The sum is exact in 256 bits: the operand
// of the smaller magnitude is shifted right against the other, and loses bits to a sticky bit only
// where they lie more than 127 places below the leading one of the other, so far below the last
// place of the result that no cancellation can reach them.
//
// The rounding is done on the encoding, in the caller's direction, and the flags of that one
// rounding are raised by arithmetic on constants: inexact, underflow when the result is tiny after
// rounding, and overflow.
#pragma once

#include <bit>

#include "exact/significands.h"

namespace vorn::exact {

// A 256-bit number.
struct Wide {
  uint128_t hi;
  uint128_t lo;
};

VORN_INLINE Wide shift_right_sticky(Wide w, unsigned count) {
  if (count == 0) return w;
  if (count >= 256) return {0, (w.hi | w.lo) != 0};
  uint128_t lost;
  if (count >= 128) {
    lost = w.lo | (count > 128 ? w.hi << (256 - count) : 0);
    w = {0, count > 128 ? w.hi >> (count - 128) : w.hi};
  } else {
    lost = w.lo << (128 - count);
    w = {w.hi >> count, w.lo >> count | w.hi << (128 - count)};
  }
  w.lo |= lost != 0;
  return w;
}

VORN_INLINE Wide add(Wide a, Wide b) {
  const uint128_t lo = a.lo + b.lo;
  return {a.hi + b.hi + (lo < a.lo), lo};
}

VORN_INLINE Wide subtract(Wide a, Wide b) { return {a.hi - b.hi - (a.lo < b.lo), a.lo - b.lo}; }

VORN_INLINE int leading_zeros(uint128_t x) {
  const auto high = static_cast<uint64_t>(x >> 64);
  return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<uint64_t>(x));
}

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

// For finite, non-zero x, y and z whose significands are not zero.
template <class T>
VORN_INLINE T sum_of_product(const T& x, const T& y, const T& z) {
  using Format = fp::Format<T>;
  constexpr int digits = Format::digits;
  const Significand a = unpack(x);
  const Significand b = unpack(y);
  const Significand c = unpack(z);
  const bool product_negative = fp::sign_bit(x) != fp::sign_bit(y);
  const bool sum_negative = fp::sign_bit(z);

  // Each as a 128-bit significand with its leading bit at 127, and the exponent of that bit.
  uint128_t product = uint128_t{a.significand} * b.significand;
  int product_top = a.exponent + b.exponent + 127;
  if (product >> 127 == 0) {
    product <<= 1;
    --product_top;
  }
  const uint128_t addend = uint128_t{c.significand} << 64;
  const int addend_top = c.exponent + 63;

  const bool product_larger =
      product_top > addend_top || (product_top == addend_top && product >= addend);
  const uint128_t larger = product_larger ? product : addend;
  const uint128_t smaller = product_larger ? addend : product;
  const int top = product_larger ? product_top : addend_top;
  const auto distance =
      static_cast<unsigned>(product_larger ? product_top - addend_top : addend_top - product_top);
  const bool negative = product_larger ? product_negative : sum_negative;

  // Leading bits at 254, with one place above for a carry.
  const Wide big = {larger >> 1, larger << 127};
  const Wide little = shift_right_sticky({smaller >> 1, smaller << 127}, distance);
  const Wide sum = product_negative == sum_negative ? add(big, little) : subtract(big, little);
  if ((sum.hi | sum.lo) == 0) return rounding_of<T>() == fp::Rounding::downward ? T{-0.0} : T{0};

  // Move the leading bit to 255 and read the significand and the bits below it.
  const int zeros = sum.hi != 0 ? leading_zeros(sum.hi) : 128 + leading_zeros(sum.lo);
  Wide aligned = sum;
  if (zeros >= 128) {
    aligned = {sum.lo << (zeros - 128), 0};
  } else if (zeros != 0) {
    aligned = {sum.hi << zeros | sum.lo >> (128 - zeros), sum.lo << zeros};
  }
  const auto significand = static_cast<uint64_t>(aligned.hi >> (128 - digits));
  auto below = static_cast<uint64_t>(aligned.hi >> (64 - digits));
  uint128_t rest = aligned.lo;
  if constexpr (digits < 64) rest |= aligned.hi << (64 + digits);
  below |= rest != 0;

  return rounded<T>(negative, top + 1 - zeros + Format::bias, significand, below);
}

}  // namespace vorn::exact
