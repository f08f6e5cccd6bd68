// tan(t + r) = g(r) - pole / (t + r - pi/2), where t is the nearest multiple of pi/32 and g is a
// Taylor polynomial of degree 15.
//
// Near a pole, `pole` is 1: taking the pole out leaves a series that converges fast. Elsewhere it
// is 0, and the quotient is formed all the same, which saves a branch.
#pragma once

#include "trig/radians/nodes.h"
#include "trig/radians/pi32.h"
#include "trig/radians/tan_tables.h"

namespace vorn::trig {

// Below this the multiples of pi/32 can be subtracted directly.
inline constexpr double tangent_direct_limit = 12800;

// What is done with the low part of a reduced argument.
enum class LowPart : uint8_t {
  none,
  folded,         // added to the distances from the node and from the pole
  by_derivative,  // multiplied by 1 + tan^2 and added to the result
};

template <LowPart low_part>
VORN_INLINE double fold(double error, double low) {
  return low_part == LowPart::folded ? error + low : error;
}

// x less the nearest multiple of pi/2. The head has 35 bits.
template <RoundingRule round, LowPart low_part>
VORN_INLINE fp::Pair<double> from_pole(fp::Pair<double> x) {
  constexpr double two_over_pi = 0x1.45f306dc9c883p-1;
  constexpr double half_pi[] = {0x1.921fb54444p0, -0x1.2e7b967674p-40, 0x1.8a2e03707344ap-81};
  constexpr double half_pi_rest = -0x1.2e7b9676733afp-40;  // the last two pieces in one
  const double n = round(x.hi * two_over_pi).value;
  const double first = x.hi - n * half_pi[0];
  const auto [second, error] = fp::fast_two_difference(first, n * half_pi[1]);
  const double head = fp::clear_low_bits<18>(first + n * -half_pi_rest);
  return {head, fold<low_part>(error - n * half_pi[2], x.lo) + (second - head)};
}

// x - k * pi/32
template <LowPart low_part>
VORN_INLINE fp::Pair<double> from_node(fp::Pair<double> x, double k) {
  constexpr double step[] = {0x1.921fb5444p-4, 0x1.68c234c4cp-43, 0x1.98a2e03707345p-81};
  const auto [r, error] = fp::fast_two_difference(x.hi - k * step[0], k * step[1]);
  return {r, fold<low_part>(error - k * step[2], x.lo)};
}

// The terms of degree 2 to 15.
VORN_INLINE double higher_terms(const TangentSeries& series, double r) {
  const double r2 = r * r;
  const double r4 = r2 * r2;
  const auto eight_terms = [&](const double(&c)[8]) {
    return (((c[0] + c[1] * r) + (c[2] + c[3] * r) * r2) + c[4] * r4) +
           ((c[5] + c[6] * r) + c[7] * r2) * r * r4;
  };
  return (r4 * r4) * eight_terms(series.high) + eight_terms(series.middle);
}

// What of g is evaluated: all of it, or its first two terms where the rest lie so far below them
// that they change no bit, and their powers would underflow.
enum class Terms : uint8_t { all, linear };

// tan(x + quadrants * pi/2), as a sum whose last addition is left to the caller.
template <RoundingRule round, LowPart low_part, Terms terms = Terms::all>
VORN_INLINE fp::Pair<double> tangent(fp::Pair<double> x, int quadrants) {
  const auto [k, node] = round(x.hi * pi32::nodes_per_radian);
  const TangentSeries& series = tangent_series[(node + quadrants * pi32::nodes_per_quadrant) & 31];
  const auto [r, r_lo] = from_node<low_part>(x, k);
  const auto& slope = series.slope;
  const auto linear = fp::fast_two_sum(r * slope.hi, r * slope.lo);
  const double low = ((slope.hi + slope.lo) * r_lo + series.value.lo) + linear.lo;
  const double rest = terms == Terms::all ? higher_terms(series, r) + low : low;

  // The reciprocal's head has 18 bits, so its product with that of the distance is exact.
  const auto distance = from_pole<round, low_part>(x);
  const double reciprocal = 1 / distance.hi;
  const double reciprocal_hi = fp::from_bits(fp::bits(reciprocal) & series.pole_mask);
  const double residual = (1 - distance.hi * reciprocal_hi) - distance.lo * reciprocal;
  const double reciprocal_lo = residual * (reciprocal * series.pole);

  const double negated_constant = reciprocal_hi - series.value.hi;
  const double head = linear.hi - negated_constant;
  const double tail = (rest + (linear.hi - (negated_constant + head))) - reciprocal_lo;
  if constexpr (low_part == LowPart::by_derivative) {
    const double estimate = tail + head;
    return {head, tail + (1 + estimate * estimate) * x.lo};
  } else {
    return {head, tail};
  }
}

}  // namespace vorn::trig
