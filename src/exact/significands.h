// Finite numbers as an integer significand and a power of two, for the operations that work on
// integers. Nothing here does floating-point arithmetic, so nothing raises a flag or depends on a
// mode.
#pragma once

#include <algorithm>
#include <bit>

#include "exact/operands.h"

namespace vorn::exact {

// |x| = significand * 2^exponent, with the leading bit of the significand at bit 63.
using Significand = fp::IntegerSignificand;

// For a finite non-zero x. An 80-bit unnormal is read as the number that its bits stand for.
template <class T>
VORN_INLINE Significand unpack(const T& x) {
  const auto [significand, exponent] = fp::integer_significand(x);
  const int zeros = std::countl_zero(significand);
  return {significand << zeros, exponent - zeros};
}

// The number significand * 2^exponent, with the sign given, where it is representable in T: a
// non-zero significand, and no bit of it below the last place of T there.
template <class T>
VORN_INLINE T compose(bool negative, uint64_t significand, int exponent) {
  using Format = fp::Format<T>;
  const int leading = 63 - std::countl_zero(significand);
  const int field = std::max(exponent + leading + Format::bias, 0);
  const int last_place = std::max(field, 1) - Format::bias - Format::fraction_bits;
  const int shift = exponent - last_place;
  const uint64_t placed = shift >= 0 ? significand << shift : significand >> -shift;
  if constexpr (fp::Extended<T>) {
    return fp::from_fields(static_cast<uint16_t>(field | negative << 15), placed);
  } else {
    // The leading bit of a normal number carries into its field.
    const fp::Bits<T> magnitude = (fp::Bits<T>(std::max(field - 1, 0)) << Format::exponent_shift) +
                                  static_cast<fp::Bits<T>>(placed);
    return fp::from_bits<T>(magnitude | fp::Bits<T>{negative} << Format::sign_shift);
  }
}

// Whether an 80-bit x is neither an unnormal nor a pseudo-denormal, which the x87 would not take as
// an operand; canonical() gives the number that their bits stand for.
VORN_INLINE bool is_canonical(const long double& x) {
  const fp::ExtendedFields f = fp::fields(x);
  return f.significand >> 63 ==
         ((f.sign_exponent & fp::Format<long double>::special_exponent) != 0);
}

VORN_RARE inline long double canonical(long double x) {
  const Significand unpacked = unpack(x);
  return compose<long double>(fp::sign_bit(x), unpacked.significand, unpacked.exponent);
}

// The operand that the x87 takes for a finite non-zero x: an unnormal as the default NaN, with
// invalid, and a pseudo-denormal as the number that its bits stand for.
VORN_RARE inline long double accepted(long double x) {
  if (fp::is_invalid_operand(x)) return fp::invalid<long double>();
  return is_canonical(x) ? x : canonical(x);
}

}  // namespace vorn::exact
