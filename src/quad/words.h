// A binary128 value as its two 64-bit words, and what every binary128 function does with an operand
// that is not a normal number. The tests of fp/bits.h (is_nan, sign_bit, magnitude_in) apply too.
#pragma once

#include "fp/fp.h"

namespace vorn::quad {

using Format = fp::Format<Quad>;
using fp::Rounding;

// The sign, the exponent field and the top 48 fraction bits.
VORN_INLINE constexpr uint64_t high_word(Quad x) { return fp::bits(x) >> 64; }
VORN_INLINE constexpr uint64_t low_word(Quad x) { return static_cast<uint64_t>(fp::bits(x)); }

// The high word without its sign.
VORN_INLINE constexpr uint64_t magnitude_word(Quad x) { return high_word(x) << 1 >> 1; }

// The words meet in a vector register. Joined in memory, as by fp::from_bits, they would stall the
// 16-byte load that follows.
VORN_INLINE Quad from_words(uint64_t high, uint64_t low) {
  using Lanes [[gnu::vector_size(16)]] = uint64_t;
  return __builtin_bit_cast(Quad, (Lanes{low, high}));
}

VORN_INLINE Quad from_encoding(uint128_t encoding) { return from_words(encoding >> 64, encoding); }

// The value with this sign and this encoding of its magnitude.
VORN_INLINE Quad from_magnitude(bool negative, uint128_t magnitude) {
  return from_words((magnitude >> 64) | uint64_t{negative} << 63, magnitude);
}

VORN_INLINE Quad with_sign(bool negative, Quad x) {
  return from_magnitude(negative, fp::magnitude_bits(x));
}

inline constexpr Quad zero = 0;
inline constexpr Quad one = 1;
inline constexpr Quad infinity = fp::infinity<Quad>;
inline constexpr Quad min_subnormal = fp::from_bits<Quad>(1);

// The result of an invalid operation. Its sign bit is set.
inline constexpr Quad default_nan =
    fp::from_bits<Quad>(Format::sign_mask | Format::infinity | Format::quiet_bit);

// |x| = 1
VORN_INLINE bool is_unit(Quad x) { return fp::magnitude_bits(x) == fp::bits(one); }

// The flag for subnormal operands, once for all of them.
template <class... Operands>
VORN_INLINE void signal_if_subnormal(Operands... operands) {
  if ((fp::is_subnormal(operands) || ...)) fp::raise_denormal();
}

template <class... Operands>
VORN_INLINE void signal_if_signalling(Operands... operands) {
  if ((fp::is_signalling(operands) || ...)) fp::raise_invalid();
}

// A NaN as a result: quiet, with its sign and payload. Raises invalid if it, or any of the other
// operands, is signalling.
template <class... Operands>
VORN_INLINE Quad quieted(Quad nan, Operands... others) {
  signal_if_signalling(nan, others...);
  return from_encoding(fp::bits(nan) | Format::quiet_bit);
}

// The result when either operand is a NaN: of two, the one with the larger payload, or the first.
VORN_INLINE Quad larger_nan(Quad first, Quad second) {
  return fp::magnitude_bits(first) >= fp::magnitude_bits(second) ? quieted(first, second)
                                                                 : quieted(second, first);
}

// The default NaN, with invalid.
VORN_INLINE Quad invalid_operation() {
  fp::raise_invalid();
  return default_nan;
}

}  // namespace vorn::quad
