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
VORN_INLINE Pair split(Quad x) {
  const int64_t sign = -int64_t{fp::sign_bit(x)};
  const long double digits = (tail_digits(x) ^ sign) - sign;
  return {truncated(x), digits * 0x1p-49f * fp::pow2<long double>(fp::exponent(x) - 63)};
}

// The same for 1.f in [1, 2), where f is the fraction field of x. Faster than split().
VORN_INLINE Pair split_significand(Quad x) {
  const long double head_digits = static_cast<int64_t>(fp::fraction(x) >> tail_bits);
  const long double rest_digits = tail_digits(x);
  return {1 + head_digits * 0x1p-63f, rest_digits * 0x1p-112f};
}

// (hi + lo) * 2^exponent, negated if so asked, and rounded once. hi is a normal number, and lo is
// zero or a normal number of at most half its size.
Rounded round_pair(long double hi, long double lo, Rounding direction, bool negate, int exponent);

VORN_INLINE Rounded round_pair(Pair value, Rounding direction, bool negate = false,
                               int exponent = 0) {
  return round_pair(value.hi, value.lo, direction, negate, exponent);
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
