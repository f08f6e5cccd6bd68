// The exponential of a triple, as a pair:
//
//   e^t = 2^m * 2^(j/256) * e^r,  where t = (256m + j) * ln2/256 + r,
//   e^r = 1 + r + r^2/2 + r^3 * (c3 + c4 * r + ...)
//
// with -128 <= j < 128 and |r| at most about ln2/512. Only the reduction needs the third word of t.
#pragma once

#include "quad/explog/exp/tables.h"
#include "quad/frame.h"
#include "quad/multiword/triple.h"
#include "quad/series.h"

namespace vorn::quad::power {

// From |t| = 2^out_of_range_exponent on, e^t is far beyond the range of binary128.
inline constexpr int out_of_range_exponent = 14;

struct ExpArgument {
  Pair r;
  int octaves;
  unsigned row;  // 128 + j
};

// For |t| < 2^16. The multiples of all but the last piece of the step are exact while |t| < 2^15.
VORN_INLINE ExpArgument reduce_exp(const Triple& t) {
  constexpr double steps_per_unit = 0x1.71547652b82fep8;
  constexpr double step[] = {0x1.62e42fefa4p-9, -0x1.8432a1b0e2p-51, -0x1.8cff81a12ap-93,
                             -0x1.7e1979b31ace9p-137};

  const int count = fp::round_by_shifter(static_cast<double>(t.hi * steps_per_unit)).integer;
  const long double n = count;
  const Pair first = pair::add_lesser(pair::add_lesser(t.hi - n * step[0], t.mid), t.lo);
  const Pair second = pair::add(first, n * -step[1]);
  const int centred = count + 128;
  return {finished(second.hi, (second.lo - n * step[2]) - n * step[3]), centred >> 8,
          static_cast<unsigned>(centred) % 256};
}

// r + r^2/2 + r^3 * cubic
VORN_INLINE Pair expm1_from_cubic(Pair r, Pair cubic) {
  const Pair square = pair::sqr(r);
  const Pair rest = pair::fma_greater(pair::mul(cubic, square), r, pair::scale(square, 0.5f));
  return pair::add_lesser(r, rest);
}

// e^r - 1 by degree 9, which is enough beside 1.
VORN_INLINE Pair expm1_reduced_roughly(Pair r) {
  static constexpr Series<3, 4> series = {{{0x1.5555555555555556p-3L, -0x1.555555554170e6p-68L},
                                           {0x1.5555555555555556p-5L, -0x1.552cb646b22ea576p-70L},
                                           {0x1.1111111111111112p-7L, -0x1.de09130411001feep-72L}},
                                          {0x1.6c16c16c16c1080ap-10L, 0x1.a01a01a01a01ba2cp-13L,
                                           0x1.a01a02d1f35746cp-16L, 0x1.71de3acc9baaf7ep-19L}};
  return expm1_from_cubic(r, sum_series<Grouping::by_parity>(series, r));
}

// 2^(j/256) * e^r - 1 without cancellation, given e^r - 1.
VORN_INLINE Pair expm1_within_octave(unsigned row, Pair excess) {
  const Pair& step_excess = __libm128_expq_table_256m1x[row];
  return pair::add_lesser(step_excess, times_one_plus(excess, step_excess));
}

// e^t
VORN_INLINE fp::Scaled<Pair> exp_scaled(const Triple& t) {
  const auto [r, octaves, row] = reduce_exp(t);
  return {pair::add_lesser(1, expm1_within_octave(row, expm1_reduced_roughly(r))), octaves};
}

}  // namespace vorn::quad::power
