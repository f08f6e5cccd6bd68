// The exponential in pairs, on which the hyperbolic functions stand as well:
//
//   b^x = 2^m * 2^(i/128) * 2^(j/16384) * b^r,  where x = (16384m + 128i + j) * step + r,
//
// the step is log_b(2) / 16384, -64 <= i, j < 64, and |r| is at most about half a step. The two
// tables of 128 powers do the work of one of 16384, and leave b^r to a polynomial of degree 6.
#pragma once

#include "quad/explog/exp/tables.h"
#include "quad/frame.h"
#include "quad/series.h"

namespace vorn::quad {

// Reduction ---------------------------------------------------------------------------------------

inline constexpr int steps_per_octave = 16384;

// A number of steps, as m and the rows of i and j in either table.
struct Steps {
  int octaves;
  unsigned coarse;
  unsigned fine;
};

VORN_INLINE Steps divide_steps(int count) {
  constexpr int rows = 128;
  const int centred = count + rows / 2 * rows + rows / 2;
  const unsigned digits = centred;
  return {centred >> 14, digits / rows % rows, (rows + 1) + digits % rows};
}

struct ExpArgument {
  Steps steps;
  Pair r;
};

// A step in three pieces. The first two have at most 36 bits, which leaves their multiples exact
// up to 18000 octaves.
struct ExpStep {
  long double reciprocal;
  double hi;
  double mid;
  long double lo;
};

inline constexpr ExpStep natural_step = {0x1.71547652b82fe178p14L, 0x1.62e42fefap-15,
                                         0x1.cf79abc9ep-54, 0x1.d9cc01f97b57a07ap-93L};

// For |x| from 2^-16319 to 18000 octaves.
VORN_INLINE ExpArgument reduce_exp(Quad argument, const ExpStep& step = natural_step) {
  const Pair x = split(argument);
  const auto [n, count] = fp::round_by_shifter(x.hi * step.reciprocal);
  const Pair first = pair::add_lesser(x.hi - n * step.hi, x.lo);
  const Pair second = pair::add(first, n * -step.mid);
  return {divide_steps(count), pair::add_lesser(second, n * -step.lo)};
}

// Tables ------------------------------------------------------------------------------------------

// 2^(i/128 + j/16384), between 0.705 and 1.411.
VORN_INLINE Pair step_power(Steps steps) {
  return pair::mul(__libm128_expq_tz_table[steps.coarse], __libm128_expq_tz_table[steps.fine]);
}

// The same less 1, as (1 + a)(1 + b) - 1 = a + (ab + b).
VORN_INLINE Pair step_power_less_one(Steps steps) {
  const Pair& coarse = __libm128_expq_tm1z_table[steps.coarse];
  const Pair& fine = __libm128_expq_tm1z_table[steps.fine];
  return pair::add_lesser(coarse, times_one_plus(fine, coarse));
}

// Polynomials -------------------------------------------------------------------------------------

// x + x^2 * (1/2 + x * series(x))
VORN_INLINE Pair expm1_series(const auto& series, Pair x) {
  return times_one_plus(x, pair::mul(pair::fma_greater(sum_series(series, x), x, 0.5f), x));
}

// e^r - 1 for a reduced r, by degree 7: accurate relative to itself.
VORN_INLINE Pair expm1_reduced(Pair r) {
  static constexpr Series<2, 3> series = {
      {{0x1.5555555555555556p-3L, -0x1.5555555555852808p-68L},
       {0x1.5555555555555556p-5L, -0x1.563336be1ed51568p-70L}},
      {0x1.1111111111111112p-7L, 0x1.6c16c16c2a3acbbp-10L, 0x1.a01a019ff45f640cp-13L}};
  return expm1_series(series, r);
}

// The same by degree 6, which is enough beside 1.
VORN_INLINE Pair expm1_reduced_roughly(Pair r) {
  constexpr Pair c3 = {0x1.5555555555555556p-3L, -0x1.56e0f0e06ce48872p-68L};
  constexpr long double c4 = 0x1.5555555555555556p-5L;
  constexpr long double c5 = 0x1.1111111123aaf082p-7L;
  constexpr long double c6 = 0x1.6c16c16c0f28e7fep-10L;

  const Pair other_terms = {0.5, fp::horner(r.hi, c4, c5, c6) * r.hi * r.hi};
  return times_one_plus(r, pair::mul(pair::fma_greater(c3, r, other_terms), r));
}

// Reconstruction ----------------------------------------------------------------------------------

// b^x, given b^r - 1.
VORN_INLINE fp::Scaled<Pair> reconstruct_exp(Steps steps, Pair excess) {
  const Pair rest = pair::add_lesser(1, excess);
  return {pair::mul(rest, step_power(steps)), steps.octaves};
}

// e^x
VORN_INLINE fp::Scaled<Pair> exp_scaled(const ExpArgument& x) {
  return reconstruct_exp(x.steps, expm1_reduced_roughly(x.r));
}

// e^x / 2^m - 1, without cancellation.
VORN_INLINE Pair expm1_within_octave(const ExpArgument& x) {
  const Pair excess = expm1_reduced(x.r);
  const Pair product = pair::mul(excess, step_power(x.steps));
  return pair::add_lesser(step_power_less_one(x.steps), product);
}

// For an exponent in the range of a double.
VORN_INLINE Pair unscaled(const fp::Scaled<Pair>& x) {
  return pair::scale(x.value, fp::pow2(x.exponent));
}

}  // namespace vorn::quad
