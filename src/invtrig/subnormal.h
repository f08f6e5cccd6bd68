// Rounding a magnified pair once into the subnormals.
#pragma once

#include "fp/fp.h"

namespace vorn::invtrig {

// The same sum with a head that stays exact when it is scaled by 2^-scale into the subnormal
// range, so that only the tail is rounded there: a zero with the sign of hi below the least
// subnormal. |value.hi| < 2^(scale - 1021).
template <int scale>
VORN_INLINE fp::Pair<double> split_for_subnormal(fp::Pair<double> value) {
  using Format = fp::Format<double>;
  const unsigned lost_bits = scale + 1 - fp::biased_exponent(value.hi);
  const uint64_t kept = lost_bits <= Format::fraction_bits ? fp::shift_left(~uint64_t{0}, lost_bits)
                                                           : Format::sign_mask;
  const double head = fp::from_bits(fp::bits(value.hi) & kept);
  return {head, (value.hi - head) + value.lo};
}

// (hi + lo) * 2^-scale, rounded once in the caller's direction, for a value that no number of the
// format holds: a subnormal result comes with underflow and a normal one without. The tail of a
// subnormal one is rounded alone on the subnormal grid, where the exact head only moves it.
template <int scale>
VORN_INLINE double unscaled(fp::Pair<double> value) {
  constexpr double down = fp::pow2(-scale);
  const double sum = value.hi + value.lo;
  if (!fp::magnitude_below<fp::pow2(scale) * fp::min_normal<double>>(sum)) return sum * down;
  const auto [head, tail] = split_for_subnormal<scale>(value);
  fp::raise_underflow();
  return head * down + tail * down;
}

}  // namespace vorn::invtrig
