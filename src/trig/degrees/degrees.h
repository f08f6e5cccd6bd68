// What the degree functions of float and double share: the exact reductions of an angle.
//
// Below 2^52, |x| = 90 n + r with the n nearest to |x|/90 in every rounding direction, and r is
// exact. From 2^52 on, |x| is an integer, and its residue modulo 360 comes from its significand.
// Within a turn, a residue is folded to [0, 90] in fixed point, where every step is exact.
#pragma once

#include "trig/degrees/residue.h"
#include "trig/radians/nodes.h"

namespace vorn::trig {

inline constexpr double one_over_90 = 0x1.6c16c16c16c17p-7;

// |x| = 90 count + r, for |x| < 2^51. The count is a multiple of 90 below 2^53, so r is exact.
struct RightAngles {
  unsigned count;  // its low bits
  double r;        // of magnitude 45 at most, or a little more where the quotient rounds
};

VORN_INLINE RightAngles right_angles(double a) {
  const auto [n, count] = fp::round_to_nearest(a * one_over_90);
  return {static_cast<unsigned>(count), a - n * 90};
}

// A whole number of degrees: 90 count + degrees, with 0 <= degrees < 90 and count from 0 to 3.
struct WholeDegrees {
  unsigned count;
  unsigned degrees;
};

VORN_INLINE WholeDegrees whole_degrees(unsigned residue) { return {residue / 90, residue % 90}; }

// The quadrant of the sine that a wave has at `count` right angles: the cosine is a quarter turn
// on.
template <Wave wave>
VORN_INLINE unsigned quadrant_of(unsigned count) {
  return (wave == Wave::sine ? count : count + 1) % 4;
}

// Whether the wave is negative in the quadrant. The sine of -x is negative where that of x is not.
template <Wave wave>
VORN_INLINE bool negative_in(unsigned quadrant, bool negative_x) {
  return ((quadrant >> 1) ^ (wave == Wave::sine && negative_x)) != 0;
}

// pi/180 with a head of 24 bits.
constexpr fp::Pair<double> radians_per_degree = {0x1.1df46ap-6, 0x1.294e9c8ae0ec6p-33};

// |x| less a multiple of 360, exactly, from 0 to 720; for a finite |x| >= 512.
VORN_INLINE double within_two_turns(double a) {
  if (!fp::magnitude_below<0x1p52>(a)) return residue_of_turn(a);
  const double turns = fp::round_to_nearest(a * (1.0 / 360)).value;
  const double w = a - turns * 360;  // exact, as for right angles
  return w < 0 ? w + 360 : w;        // and so is this, as |x| >= 512
}

// w modulo 360 as a number of units of 2^-shift, its last place, for w from 1/2 to 720. Below
// 2^62, every such number fits.
struct Units {
  int64_t value;
  int shift;
};

VORN_INLINE Units residue_in_units(double w) {
  const int shift = fp::Format<double>::fraction_bits - fp::exponent(w);
  const int64_t turn = int64_t{360} << shift;
  auto v = static_cast<int64_t>(fp::fraction(w) | fp::Format<double>::leading_bit);
  if (v >= turn) v -= turn;
  if (v >= turn) v -= turn;
  return {v, shift};
}

// A number of units as a double, exactly, for a magnitude below 2^53 units.
VORN_INLINE double from_units(int64_t n, int shift) {
  return static_cast<double>(n) * fp::pow2(-shift);
}

}  // namespace vorn::trig
