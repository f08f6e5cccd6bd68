// What compound and annuity share: the growth n * ln(1 + x) of n periods at the rate x.
#pragma once

#include "quad/explog/power/operands.h"
#include "quad/multiword/triple.h"

namespace vorn::quad::power {

// (hi + mid + lo) * 2^exponent
struct ScaledTriple {
  Triple value;
  int exponent;
};

// ln(1 + x) with |hi| in [1, 2), for a finite x above -1 and other than zero.
ScaledTriple log1p_normalised(Quad x);

// The factors of the growth. They stay apart until it is known that their product is in range.
struct Growth {
  Triple log;    // the significand of ln(1 + x), with its sign
  Pair periods;  // the significand of |n|
  int exponent;  // the growth is at least 2^exponent in magnitude, and below four times that
};

// With a lower exponent, e^growth - 1 is the growth itself to within 2^-124.
inline constexpr int least_growth_exponent = -125;

VORN_INLINE Growth growth_of(Quad x, Quad n) {
  const auto [log, log_exponent] = log1p_normalised(x);
  const auto [periods, periods_exponent] = split_normalised(n);
  return {log, periods, log_exponent + periods_exponent};
}

// |n| * ln(1 + x), negated if so asked. The exponent must be in the range of a double.
VORN_INLINE Triple multiplied_out(const Growth& growth, bool negate) {
  return triple::scale(triple::mul(growth.log, growth.periods),
                       fp::negate_if(negate, fp::pow2(growth.exponent)));
}

VORN_INLINE bool at_most_minus_one(Quad x) {
  return fp::sign_bit(x) && !fp::magnitude_below<1.0>(x);
}

// Whether the fraction bits in the high word of x are ones and then zeros, as they are in every
// rate 2^k - 1: one test on a word, which ordinary rates fail, before log2_of_base() is asked.
VORN_INLINE bool may_be_power_of_two_rate(Quad x) {
  constexpr uint64_t high_fraction = (uint64_t{1} << (Format::fraction_bits - 64)) - 1;
  const uint64_t cleared = ~high_word(x) & high_fraction;
  return (cleared & (cleared + 1)) == 0;
}

// k where 1 + x = 2^k, for a finite x other than zero; else 0. x is 2^k - 1 for k > 0, and
// -(2^-k - 1) * 2^k for k < 0.
VORN_INLINE int log2_of_base(Quad x) {
  const auto [odd, place] = odd_multiple(x);
  if (((odd + 1) & odd) != 0) return 0;
  const int width = 128 - leading_zeros(odd);
  if (fp::sign_bit(x)) return place == -width ? place : 0;
  return place == 0 ? width : 0;
}

// For x < -1, which is an error only if both arguments are finite.
VORN_INLINE Quad outside_domain(Error error, Quad x, Quad n) {
  return fp::is_finite(x) && fp::is_finite(n) ? domain_error(error, x, n) : invalid_operation();
}

}  // namespace vorn::quad::power
