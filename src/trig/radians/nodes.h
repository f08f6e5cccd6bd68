// Finding the node of a table that lies nearest to an angle, and the distance from it.
//
// The nearest node is needed in every rounding direction: from a farther one, the terms of the
// result would cancel beside each zero.
#pragma once

#include "fp/fp.h"

namespace vorn::trig {

enum class Wave : uint8_t { sine, cosine };

// A table of sines with `rows` nodes to a whole turn holds the cosines a quarter turn further on.
template <Wave wave, unsigned rows>
VORN_INLINE unsigned row_of(unsigned node) {
  return (wave == Wave::sine ? node : node + rows / 4) % rows;
}

// The integer nearest to x, for |x| < 2^31. The rules differ only in how they break ties.
using RoundingRule = fp::Integral<double>(double x);

VORN_INLINE fp::Integral<double> ties_away(double x) {
  const auto n = static_cast<int32_t>(x + fp::copy_sign(0.5, x));
  return {static_cast<double>(n), n};
}

VORN_INLINE fp::Integral<double> ties_to_even(double x) { return fp::round_to_nearest(x); }

// Only under VORN_SSE41.
VORN_INLINE fp::Integral<double> ties_to_even_sse41(double x) {
  const double n = fp::round_sse41<fp::Toward::nearest>(x);
  return {n, static_cast<int32_t>(n)};
}

// Only while rounding to nearest.
VORN_INLINE fp::Integral<double> ties_to_even_in_nearest(double x) {
  return fp::round_by_shifter(x);
}

// The fast paths, which round to nearest, have `nodes` nodes to a half turn.

inline constexpr double pi_hi = 0x1.921fb54442d18p1;

// x/pi rounded to a multiple of 1/nodes, and the low bits of the number of that node.
template <int nodes, MulAdd mode>
VORN_INLINE fp::Integral<double> nearest_half_turns(double x) {
  constexpr double one_over_pi = 0x1.45f306dc9c883p-2;
  constexpr double shifter = fp::shifter<double> / nodes;
  const double shifted = mul_add<mode>(x, one_over_pi, shifter);
  return {shifted - shifter, static_cast<int32_t>(fp::low_word(shifted))};
}

// x - half_turns * pi, for |x| < 2^20. The first difference is exact. Only under VORN_AVX.
VORN_INLINE fp::Pair<double> distance_from(double half_turns, double x) {
  constexpr double pi_mid = 0x1.1a62633p-53;
  constexpr double pi_lo = 0x1.45c06e0e68948p-85;
  const auto second = fp::fast_two_difference(fp::fma(half_turns, -pi_hi, x), half_turns * pi_mid);
  const auto third = fp::fast_two_difference(second.hi, half_turns * pi_lo);
  return {third.hi, second.lo + third.lo};
}

struct FloatDistance {
  double rough;  // from pi_hi alone
  double fine;
};

// x - half_turns * pi, for a float x below 2^22.
template <MulAdd mode>
VORN_INLINE FloatDistance float_distance_from(double half_turns, double x) {
  // Without a fused step, only products with the two halves of pi_hi are exact.
  constexpr double upper_half = fp::clear_low_bits<28>(pi_hi);
  constexpr double lower_half = 0x1.110b46p-25;
  constexpr double pi_lo = 0x1.1a62633145c07p-53;
  double rough;
  if constexpr (mode == MulAdd::fused)
    rough = fp::fma(half_turns, -pi_hi, x);
  else
    rough = (x - half_turns * upper_half) - half_turns * lower_half;
  return {rough, mul_add<mode>(half_turns, -pi_lo, rough)};
}

}  // namespace vorn::trig
