// From binary128 to a pair, which is exact, and back with a single rounding. Neither raises a flag.
#pragma once

#include "quad/multiword/pair.h"
#include "quad/rounding.h"

namespace vorn::quad {

// The fraction bits for which the 80-bit format has no room.
inline constexpr int tail_bits = Format::digits - fp::Format<long double>::digits;

VORN_INLINE int64_t tail_digits(Quad x) { return low_word(x) % (uint64_t{1} << tail_bits); }

// x cut to 64 bits, for a normal x.
VORN_INLINE long double truncated(Quad x) {
  return fp::from_fields(high_word(x) >> 48, (fp::bits(x) >> tail_bits) | uint64_t{1} << 63);
}

// x as its leading 64 bits and the rest, which has the sign of x or is +0. |x| >= 2^-16319.
//
// The rest is 1.t - 1 in the binade of the 64th bit, where t is the tail read as a fraction: the
// subtraction is exact, normalises it, and gives +0 for a zero tail.
VORN_INLINE Pair split(Quad x) {
  const auto sign_exponent = static_cast<uint16_t>((high_word(x) >> 48) - 63);
  const uint64_t leading_one = uint64_t{1} << 63;
  const long double with_tail =
      fp::from_fields(sign_exponent, leading_one | low_word(x) << (63 - tail_bits));
  return {truncated(x), with_tail - fp::from_fields(sign_exponent, leading_one)};
}

// The same for 1.f in [1, 2), where f is the fraction field of x. Faster than split().
VORN_INLINE Pair split_significand(Quad x) {
  const long double head_digits = static_cast<int64_t>(fp::fraction(x) >> tail_bits);
  const long double rest_digits = tail_digits(x);
  return {1 + head_digits * 0x1p-63f, rest_digits * 0x1p-112f};
}

// |hi + lo| in a 128-bit integer with hi one place below the top, which leaves room for a carry.
// What lo loses there becomes a sticky bit, far enough below the last place of a binary128 value
// that the sum rounds as the exact one would.
VORN_INLINE uint128_t sum_digits(const Pair& value) {
  const auto& [hi, lo] = value;
  const auto digits = [](const long double& x) {
    return uint128_t{fp::fields(x).significand} << 63;
  };
  const uint128_t change = shift_right_sticky(digits(lo), fp::exponent(hi) - fp::exponent(lo));
  return digits(hi) + negated_if(fp::sign_bit(hi) != fp::sign_bit(lo), change);
}

// round_pair(), for any pair.
Rounded round_any_pair(const Pair& value, Rounding direction, bool negate, int exponent);

// (hi + lo) * 2^exponent, negated if so asked, and rounded once. hi is a normal number, and lo is
// zero or a normal number of at most half its size.
//
// Nearly always lo straddles the last place of the result, and the result has the exponent of hi.
// Then lo is simply added to the encoding of hi.
VORN_INLINE Rounded round_pair(const Pair& value, Rounding direction, bool negate = false,
                               int exponent = 0) {
  const auto [hi, hi_top] = fp::fields(value.hi);
  const auto [lo, lo_top] = fp::fields(value.lo);
  const unsigned below = ((hi_top & 0x7fff) - (lo_top & 0x7fff)) - tail_bits;  // bits of lo
  const unsigned field = (hi_top & 0x7fff) + exponent;
  if (below - 1 >= 63 || field - 1 >= Format::special_exponent - 2) [[unlikely]]
    return round_any_pair(value, direction, negate, exponent);

  const uint128_t places = uint128_t{lo >> below} << 64 | lo << (64 - below);
  const uint128_t change = negated_if((hi_top ^ lo_top) >> 15, places);
  const uint128_t significand = (uint128_t{hi} << tail_bits) + static_cast<int64_t>(change >> 64);
  if (significand >> Format::fraction_bits != 1) [[unlikely]]
    return round_any_pair(value, direction, negate, exponent);

  const bool negative = (hi_top >> 15) != negate;
  const uint64_t increment = rounding_increment(~uint64_t{0}, significand & 1, negative, direction);
  const bool rises = static_cast<uint64_t>(change) + increment < increment;
  return {from_magnitude(negative, encoded(field - Format::bias, significand + rises)),
          Range::normal};
}

// split(). The last form does without the x87.
VORN_EXPORT void __libm128_convert_128to80x2(libm_k80_pair* out, const Quad* in);
VORN_EXPORT void __libm128_convert_128to80x2_gen(libm_k80_pair* out, const Quad* in);
VORN_EXPORT void __libm128_convert_128to80x2_p4(libm_k80_pair* out, const Quad* in);

// round_pair(), which negates for an odd `sign_flip`. `rc` is the rounding field of MXCSR, in its
// place. Returns the Range.
VORN_EXPORT int __libm128_convert_80x2to128_chk(Quad* out, const libm_k80_pair* in, int sign_flip,
                                                int exp_adjust, int rc);

}  // namespace vorn::quad
