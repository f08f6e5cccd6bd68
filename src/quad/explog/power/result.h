// The last step of pow, compound, annuity and hypot. Their results can be exact even among the
// subnormals, so the flags follow from the bits that the rounding drops.
#pragma once

#include "quad/frame.h"

namespace vorn::quad::power {

VORN_INLINE bool has_guard_bits(uint128_t significand) {
  return significand % (1 << guard_bits) != 0;
}

// The value of x, negated if so asked. The pair is as round_pair() wants it.
VORN_INLINE Wide exact_sum(const fp::Scaled<Pair>& x, bool negate = false) {
  return normalised(fp::sign_bit(x.value.hi) != negate, fp::exponent(x.value.hi) + x.exponent + 1,
                    sum_digits(x.value));
}

// An approximation that happens to be a binary128 number is taken to lie just beyond it.
VORN_INLINE Wide never_exact(Wide x) {
  x.significand |= !has_guard_bits(x.significand);
  return x;
}

// Whether a tiny approximation that falls on a subnormal number is that number. An approximation
// can fall on one where the value lies a little to either side, and then nothing would raise
// underflow; so a function passes the test that only its exact results pass, given the subnormal
// number. By default every such number counts as exact.
inline constexpr auto exact_as_formed = [](Quad) { return true; };
inline constexpr auto never_exact_when_tiny = [](Quad) { return false; };

// For an x below the normal range. Tininess is judged after rounding to 113 bits.
template <class ExactTest>
VORN_RARE Rounded round_tiny_and_signal(Wide x, Rounding direction, ExactTest is_exact) {
  const Quad value = round_wide(x, direction).value;
  if (!has_guard_bits(denormalised(x))) {
    if (is_exact(value)) return {value, Range::normal};
    fp::raise_underflow();
    return {value, Range::tiny};
  }

  const bool carries = drop_guard_bits(x.significand, x.negative, direction) >> Format::digits;
  if (x.exponent + carries == Format::min_exponent) {
    fp::raise_inexact();
    return {value, Range::normal};
  }
  fp::raise_underflow();
  return {value, Range::tiny};
}

// round_wide() with the flags of its result. Here only a result that underflows counts as tiny.
template <class ExactTest = decltype(exact_as_formed)>
VORN_INLINE Rounded round_and_signal(const Wide& x, Rounding direction,
                                     ExactTest is_exact = exact_as_formed) {
  if (x.exponent < Format::min_exponent) [[unlikely]]
    return round_tiny_and_signal(x, direction, is_exact);

  const Rounded result = round_wide(x, direction);
  if (result.range == Range::overflow) [[unlikely]]
    fp::raise_overflow();
  else if (has_guard_bits(x.significand))
    fp::raise_inexact();
  return result;
}

// A power so close to 1 that only its side matters.
VORN_INLINE Quad beside_one(bool below, Rounding direction) {
  fp::raise_inexact();
  return below ? nudge_toward_zero(one, direction) : nudge_away(one, direction);
}

}  // namespace vorn::quad::power
