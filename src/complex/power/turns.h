// Angles in degrees that are products beyond the range of their format, reduced exactly by whole
// turns of 360 degrees.
//
// Such a product x y is a whole number, m m' 2^(e + e'), with integer significands m and m' and
// the exponents e and e' of their last places, whose sum lies far above 0; so its remainder by
// 360 is that of (m mod 360) (m' mod 360) (2^(e + e') mod 360), in integers.
#pragma once

#include "fp/fp.h"

namespace vorn::complex {

inline constexpr uint32_t degrees_per_turn = 360;

// 2^e mod n, for n below 2^16.
VORN_INLINE uint32_t power_of_two_modulo(uint32_t e, uint32_t n) {
  uint32_t power = 1;
  for (uint32_t square = 2 % n; e != 0; e >>= 1, square = square * square % n)
    if (e & 1) power = power * square % n;
  return power;
}

// A finite x as m 2^e, with m modulo 360.
struct TurnsOf {
  uint32_t residue;
  int place;
};

template <class T>
VORN_INLINE TurnsOf turns_of(const T& x) {
  using Format = fp::Format<T>;
  const int field = fp::biased_exponent(x);
  const fp::Bits<T> bits = fp::bits(x);
  const fp::Bits<T> leading = Format::stored_leading_bit != 0 ? bits & Format::leading_bit
                              : field != 0                    ? Format::leading_bit
                                                              : 0;
  const uint128_t significand = (bits & Format::fraction_mask) | leading;
  const uint64_t high = static_cast<uint64_t>(significand >> 64) % degrees_per_turn;
  const uint64_t low = static_cast<uint64_t>(significand) % degrees_per_turn;
  const uint64_t wrap = power_of_two_modulo(64, degrees_per_turn);
  return {static_cast<uint32_t>((high * wrap + low) % degrees_per_turn),
          (field != 0 ? field : 1) - Format::bias - Format::fraction_bits};
}

// The whole number n, below 2^24, in T.
template <class T>
VORN_INLINE T whole(uint32_t n) {
  using Format = fp::Format<T>;
  if (n == 0) return T{0};
  const int top = 31 - __builtin_clz(n);
  const fp::Bits<T> significand = fp::Bits<T>{n} << (Format::fraction_bits - top);
  const fp::Bits<T> kept =
      Format::stored_leading_bit != 0 ? significand : significand & Format::fraction_mask;
  return fp::from_bits<T>(fp::Bits<T>(top + Format::bias) << Format::exponent_shift | kept);
}

// x y in degrees, for finite x and y whose product lies beyond the range, as a remainder by 360
// with the product's sign.
template <class T>
VORN_INLINE T reduced_degrees(const T& x, const T& y) {
  const TurnsOf first = turns_of(x);
  const TurnsOf second = turns_of(y);
  const uint32_t scale =
      power_of_two_modulo(static_cast<uint32_t>(first.place + second.place), degrees_per_turn);
  const uint32_t remainder =
      first.residue * second.residue % degrees_per_turn * scale % degrees_per_turn;
  return fp::negate_if(fp::sign_bit(x) != fp::sign_bit(y), whole<T>(remainder));
}

}  // namespace vorn::complex
