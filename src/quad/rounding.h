// Rounding a wide significand to binary128, by integer arithmetic and in a direction that is passed
// in. Nothing here raises a flag.
#pragma once

#include "quad/words.h"

namespace vorn::quad {

// The value significand * 2^(exponent - 127), whose significand has its top bit set. The lowest bit
// is sticky: it stands for anything that was dropped below it.
struct Wide {
  bool negative;
  int exponent;
  uint128_t significand;
};

// The bits of a Wide significand below the last place of a normal result.
inline constexpr int guard_bits = 128 - Format::digits;

using fp::leading_zeros;

// Of a non-zero word.
VORN_INLINE int trailing_zeros(uint128_t word) { return 127 - leading_zeros(word & -word); }

// -word modulo 2^128 if so asked, without a branch.
VORN_INLINE uint128_t negated_if(bool negate, uint128_t word) {
  const auto mask = static_cast<uint128_t>(-int64_t{negate});
  return (word ^ mask) - mask;
}

// word >> count, with the lowest bit set if a set bit was lost. Any count will do.
VORN_INLINE uint128_t shift_right_sticky(uint128_t word, unsigned count) {
  if (count >= 128) return word != 0;
  const uint128_t kept = word >> count;
  return kept | (kept << count != word);
}

// digits * 2^(exponent - 127), for any digits but 0.
VORN_INLINE Wide normalised(bool negative, int exponent, uint128_t digits) {
  const int shift = leading_zeros(digits);
  return {negative, exponent - shift, digits << shift};
}

// Of a finite x other than zero.
VORN_INLINE Wide widen(Quad x) {
  const uint128_t fraction = fp::fraction(x) << guard_bits;
  if (fp::biased_exponent(x) == 0) [[unlikely]]
    return normalised(fp::sign_bit(x), Format::min_exponent, fraction);
  return {fp::sign_bit(x), fp::exponent(x), fraction | Format::leading_bit << guard_bits};
}

// |x| = odd * 2^place, for a finite x other than zero.
struct OddMultiple {
  uint128_t odd;
  int place;
};

VORN_INLINE OddMultiple odd_multiple(Quad x) {
  const Wide wide = widen(x);
  const int zeros = trailing_zeros(wide.significand);
  return {wide.significand >> zeros, wide.exponent - 127 + zeros};
}

// The encoding of a significand of 113 bits, or of the 2^113 that one was rounded to. The leading
// bit adds one to the exponent field, and so does a carry.
VORN_INLINE uint128_t encoded(int exponent, uint128_t significand) {
  const uint64_t field = exponent - Format::min_exponent;
  return (uint128_t{field} << Format::exponent_shift) + significand;
}

// An x that is a normal binary128 value as it stands.
VORN_INLINE Quad narrow(const Wide& x) {
  return from_magnitude(x.negative, encoded(x.exponent, x.significand >> guard_bits));
}

// Whether a direction other than to nearest takes a value of this sign away from zero.
VORN_INLINE bool leads_away(Rounding direction, bool negative) {
  return direction == (negative ? Rounding::downward : Rounding::upward);
}

// What to add to a magnitude so that dropping the bits of `mask` rounds it. `odd` is the last bit
// that stays, to which ties go.
template <class Word>
VORN_INLINE Word rounding_increment(Word mask, bool odd, bool negative, Rounding direction) {
  if (direction == Rounding::nearest) [[likely]]
    return mask / 2 + odd;
  return mask & -Word{leads_away(direction, negative)};
}

// A significand rounded to its top 113 bits. It may carry into a 114th.
VORN_INLINE uint128_t drop_guard_bits(uint128_t significand, bool negative, Rounding direction) {
  constexpr uint32_t mask = (1 << guard_bits) - 1;
  const uint128_t kept = significand >> guard_bits;
  const uint32_t guard = static_cast<uint32_t>(significand) & mask;
  return kept + ((guard + rounding_increment(mask, kept & 1, negative, direction)) >> guard_bits);
}

enum class Range : int8_t {
  tiny = -1,  // below the normal range before rounding
  normal = 0,
  overflow = 1,  // the value is an infinity or the largest finite one, by the direction
};

struct Rounded {
  Quad value;
  Range range;
};

// What an overflow of this sign rounds to.
VORN_INLINE Quad overflowed(bool negative, Rounding direction) {
  const bool infinite = direction == Rounding::nearest || leads_away(direction, negative);
  return from_magnitude(negative, infinite ? Format::infinity : Format::max_finite);
}

// The significand of a tiny x, moved to where a subnormal has it.
VORN_INLINE uint128_t denormalised(const Wide& x) {
  return shift_right_sticky(x.significand, Format::min_exponent - x.exponent);
}

VORN_INLINE Rounded round_wide(const Wide& x, Rounding direction) {
  if (x.exponent > Format::max_exponent) [[unlikely]]
    return {overflowed(x.negative, direction), Range::overflow};
  if (x.exponent < Format::min_exponent) [[unlikely]] {
    const uint128_t magnitude = drop_guard_bits(denormalised(x), x.negative, direction);
    return {from_magnitude(x.negative, magnitude), Range::tiny};
  }

  const uint128_t magnitude =
      encoded(x.exponent, drop_guard_bits(x.significand, x.negative, direction));
  return {from_magnitude(x.negative, magnitude),
          magnitude == Format::infinity ? Range::overflow : Range::normal};
}

}  // namespace vorn::quad
