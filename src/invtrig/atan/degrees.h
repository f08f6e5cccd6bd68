// What the one- and two-argument arctangents in degrees share, in double and in float.
//
// In double, atand q = atand b + atand((q - b) / (1 + bq)) for a tabulated b. The reduced argument
// is formed in degrees, and the residual of that division supplies its tail.
#pragma once

#include "invtrig/atan/degree_tables.h"
#include "invtrig/atan/quadrants.h"
#include "invtrig/atan/series.h"

namespace vorn::invtrig::degrees {

using Pair = fp::Pair<double>;

// atand t - arc, where arc = t * 180/pi: to degree 9, or with one more coefficient to degree 11.
template <class... Further>
VORN_INLINE double excess(double arc, Further... further) {
  const double z = arc * arc;
  return (arc * z) * fp::horner(z, -0x1.a9e2d241ad4f7p-14, 0x1.3ed48196b08aap-26,
                                -0x1.1c261dc00c1eap-38, 0x1.13c01b68a690ap-50, further...);
}

// t * 180/pi. The product of the heads is exact if t.hi has at most 27 bits.
VORN_INLINE Pair convert(const Pair& t) {
  return {degrees_per_radian_24.hi * t.hi,
          t.hi * degrees_per_radian_24.lo + t.lo * degrees_per_radian};
}

// For 2^-6 <= q < 64.
VORN_INLINE const DegreeBreakpoint& breakpoint_of(double q) {
  const int exponent = fp::exponent(q);
  const auto leading_bits = static_cast<unsigned>(32 + (fp::fraction(q) >> 47));
  return degree_breakpoints[(leading_bits >> __builtin_abs(exponent)) + (exponent < 0 ? 64 : 0)];
}

// atand(q + tail), for a q in the breakpoint's cell. A one-argument caller has no tail.
template <std::same_as<double>... Tail>
VORN_INLINE Pair atand_by_table(const DegreeBreakpoint& breakpoint, double q, Tail... tail) {
  const auto& [b, base] = breakpoint;
  const auto [q_hi, q_lo] = fp::split_by_clearing<37>(q);
  const double denominator_hi = b * q_hi + 1;
  const double denominator_lo = b * q_lo;
  const double reciprocal = 1 / ((denominator_hi + denominator_lo) + ... + (b * tail));
  const double arc = ((q - b) + ... + tail) * degrees_per_radian * reciprocal;

  // Every product with the head of the arc is exact.
  const double arc_hi = fp::clear_low_bits<28>(arc);
  const auto [middle, least] = fp::split_by_clearing<26>(denominator_lo);
  const auto [factor_hi, factor_lo] = degrees_per_radian_24;
  const double residual = (factor_hi * (q_hi - b) - denominator_hi * arc_hi) +
                          ((q_hi - b) * factor_lo - middle * arc_hi) +
                          (factor_hi * q_lo - least * arc_hi) + q_lo * factor_lo;
  const double arc_lo =
      reciprocal * (residual + ... + (tail * degrees_per_radian - b * tail * arc_hi));

  const auto [sum, error] = fp::fast_two_sum(base.hi, arc_hi);
  return {sum, error + ((arc_lo + base.lo) + excess(arc))};
}

// For float results: atand(t) / t from z = t^2 <= 1, to 32 bits.
VORN_INLINE double atand_over_argument(double z) {
  constexpr double c[] = {0x1.ca5dc1a5c86fdp5,   -0x1.3193d55fce2c6p4, 0x1.6eb0fe0ae8987p3,
                          -0x1.05e44bb22f3f6p3,  0x1.96c808abc7840p2,  -0x1.494c90fc2fbdep2,
                          0x1.09b2099491be5p2,   -0x1.8e1356f350d94p1, 0x1.f5c701cc1e0bdp0,
                          -0x1.d8a4d2c9411ddp-1, 0x1.1c9be98216096p-2, -0x1.416b6feb1bd98p-5};
  return polynomial_in_halves(z, c);
}

}  // namespace vorn::invtrig::degrees
