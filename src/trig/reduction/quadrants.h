// x = q * 2u + remainder (mod 8u) for any finite double, where u is the size of an octant: pi/4, or
// pi/(4c) if the angle is c * x. The remainder is a pair, in the unit of x.
//
// Below 2^30 the multiple of u is subtracted piece by piece. The pieces are so short that their
// products with the multiple are exact, and the errors of the differences are gathered.
#pragma once

#include "trig/reduction/chunks.h"
#include "trig/reduction/reduction_tables.h"

namespace vorn::trig {

struct DoubleOctant {
  double reciprocal;
  double pieces_below_2p23[4];  // all but the last of 29 bits
  double pieces_below_2p30[5];  // all but the last of 21 bits
  fp::Pair<double> size;        // with a head of 25 bits
  const double (&reciprocal_chunks)[50];
};

inline constexpr DoubleOctant double_radian_octant = {
    .reciprocal = 0x1.45f306dc9c883p0,
    .pieces_below_2p23 = {0x1.921fb54p-1, 0x1.10b4612p-31, -0x1.676733cp-61, 0x1.1701b839a252p-89},
    .pieces_below_2p30 = {0x1.921fap-1, 0x1.54443p-21, -0x1.73dcap-44, -0x1.3b39ap-64,
                          0x1.45c06e0e68948p-87},
    .size = {0x1.921fb4p-1, 0x1.4442d18469899p-25},
    .reciprocal_chunks = four_over_pi_by_25,
};

// x - n * (the sum of the pieces)
template <std::size_t count>
VORN_INLINE fp::Pair<double> subtract_multiple(double x, double n, const double (&pieces)[count]) {
  const auto second = fp::fast_two_difference(x - n * pieces[0], n * pieces[1]);
  const auto third = fp::fast_two_difference(second.hi, n * pieces[2]);
  if constexpr (count == 4) {
    return {third.hi, (second.lo + third.lo) - n * pieces[3]};
  } else {
    const auto so_far = fp::fast_two_sum(third.hi, second.lo + third.lo);
    const auto fourth = fp::fast_two_difference(so_far.hi, n * pieces[3]);
    return {fourth.hi, (so_far.lo + fourth.lo) - n * pieces[4]};
  }
}

// The count is q, from 0 to 3. The remainder is normalised.
template <const DoubleOctant& octant>
VORN_INLINE Reduced<fp::Pair<double>> reduce_by_quadrants(double x) {
  const bool negative = fp::sign_bit(x);
  const auto quadrant_of = [negative](int octants) {
    const int quadrants = (octants >> 1) + (octants & 1);
    return (negative ? -quadrants : quadrants) & 3;
  };
  const auto with_sign = [negative](fp::Pair<double> r) {
    return fp::Pair{fp::negate_if(negative, r.hi), fp::negate_if(negative, r.lo)};
  };

  if (!fp::magnitude_below<0x1p30>(x)) {
    const auto [count, rest] = count_octants(octant.reciprocal_chunks, x, 0);
    const auto [hi, lo] = octants_to_angle(rest, octant.size);
    return {quadrant_of(count), with_sign(fp::fast_two_sum(hi, lo))};
  }

  const double a = fp::abs(x);
  const auto whole = static_cast<int64_t>(a * octant.reciprocal);
  const auto n = static_cast<double>(whole + (whole & 1));
  const auto [hi, lo] =
      with_sign(fp::magnitude_below<0x1p23>(x) ? subtract_multiple(a, n, octant.pieces_below_2p23)
                                               : subtract_multiple(a, n, octant.pieces_below_2p30));
  return {quadrant_of(count_from(whole, 0)), fp::fast_two_sum(hi, lo)};
}

}  // namespace vorn::trig
