// |x| + offset * u = (count + count % 2) * u + remainder (mod 8u) for a long double x, where u
// is the size of an octant: pi/4, or pi/(4c) if the angle is c * x. The remainder is a pair of
// doubles, in the unit of x. The x87 must be at 64-bit precision.
//
// Below 2^30 the multiple of u is subtracted piece by piece. The pieces are so short that their
// products with the multiple are exact, and the errors of the differences are gathered.
#pragma once

#include "trig/reduction/chunks.h"
#include "trig/reduction/reduction_tables.h"

namespace vorn::trig {

struct ExtendedOctant {
  double reciprocal;
  double pieces_below_2p17[3];
  double pieces_below_2p30[5];
  fp::Pair<double> size;  // with a head of 31 bits
  const long double (&reciprocal_chunks)[537];
  int chunk_origin;  // one more chunk is skipped every 31 binades from this exponent on
  // The first difference is split, and this many bits go to its tail. Beside a multiple of u the
  // head must hold all of it, or the two would cancel.
  int tail_bits;
};

inline constexpr ExtendedOctant extended_radian_octant = {
    .reciprocal = 0x1.45f306dc9c883p0,
    .pieces_below_2p17 = {0x1.921fb54442dp-1, 0x1.8469898cc518p-49, -0x1.fc8f8cbb5bf6cp-98},
    .pieces_below_2p30 = {0x1.921fb544p-1, 0x1.0b4611a6p-35, 0x1.3198a2ep-70, 0x1.b839a252p-105,
                          0x1.27044533e63ap-143},
    .size = {0x1.921fb544p-1, 0x1.0b4611a626331p-35},
    .reciprocal_chunks = four_over_pi_by_31,
    .chunk_origin = 34,
    .tail_bits = 32,
};

// x - n * (the sum of the pieces)
template <int tail_bits, std::size_t count>
VORN_INLINE fp::Pair<long double> subtract_multiple(long double x, long double n,
                                                    const double (&pieces)[count]) {
  fp::Pair rest = fp::split_by_multiple<tail_bits>(x - n * pieces[0]);
#pragma GCC unroll 4
  for (std::size_t i = 1; i < count; ++i) {
    const auto [difference, error] = fp::fast_two_difference(rest.hi, n * pieces[i]);
    rest = {difference, rest.lo + error};
  }
  return rest;
}

// |x| - n * u, for |x| < 2^30.
template <const ExtendedOctant& octant>
VORN_INLINE fp::Pair<long double> subtract_octants(const long double& x, long double n) {
  if (fp::magnitude_below<0x1p17>(x)) [[likely]]
    return subtract_multiple<octant.tail_bits>(fp::abs(x), n, octant.pieces_below_2p17);
  return subtract_multiple<octant.tail_bits>(fp::abs(x), n, octant.pieces_below_2p30);
}

// The head has at most 52 bits, so a double holds it exactly.
VORN_INLINE fp::Pair<double> to_doubles(fp::Pair<long double> x) {
  const long double head = fp::split_by_multiple<12>(x.hi + x.lo).hi;
  return {static_cast<double>(head), static_cast<double>((x.hi - head) + x.lo)};
}

template <const ExtendedOctant& octant>
VORN_INLINE Reduced<fp::Pair<double>> reduce_by_octants(const long double& x, int offset) {
  if (!fp::magnitude_below<0x1p30>(x)) [[unlikely]] {
    const auto [count, rest] =
        count_octants<octant.chunk_origin>(octant.reciprocal_chunks, x, offset);
    return {count, to_doubles(octants_to_angle(rest, octant.size))};
  }

  const int64_t whole = whole_part(fp::abs(x) * octant.reciprocal);
  const int count = count_from(whole, offset);
  const auto n = static_cast<long double>(whole + (count & 1));
  return {count, to_doubles(subtract_octants<octant>(x, n))};
}

}  // namespace vorn::trig
