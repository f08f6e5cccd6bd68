// The natural logarithm as a pair, before its rounding to binary128: by the tables, and by series
// next to 1. In the series ck is the coefficient of the k-th power, close to (-1)^(k+1) / k.
#pragma once

#include "quad/explog/log/reduction.h"

namespace vorn::quad::logarithm {

inline constexpr Pair ln2 = {0x1.62e42fefa39ef358p-1L, -0x1.b0e2633fe0684a86p-67L};

// ln(1 + r) for the r of a reduction.
VORN_INLINE Pair log1p_reduced(Pair r) {
  constexpr Pair c3 = {0x1.5555555555555556p-2L, -0x1.55560a9ba74892c6p-67L};
  constexpr long double c4 = -0x1.0000000000000006p-2L;
  constexpr long double c5 = 0x1.999999999b80be74p-3L;
  constexpr long double c6 = -0x1.555549ad899bb6f8p-3L;

  const long double rest = fp::horner(r.hi, c4, c5, c6) * r.hi * r.hi;
  const Pair series = pair::horner(r, Pair{-0.5, rest}, c3);
  return pair::fma_greater(pair::mul(series, r), r, r);
}

// ln x, for an x that is at least outer_reach away from 1.
VORN_INLINE Pair log_core(const Argument& x) {
  const Reduced reduced = reduce(x);
  const Pair series = log1p_reduced(reduced.r);
  const Short exponent = {static_cast<long double>(reduced.exponent)};
  const Pair steps = pair::fma(ln2, exponent, table_sum(reduced, __libm128_logq_hlnz_table));
  return pair::add_lesser(steps, series);
}

// ln(1 + f) for |f| <= outer_reach.
inline Pair log1p_outer(Pair f) {
  constexpr Pair c3 = {0x1.5555555555555556p-2L, -0x1.5555555555555556p-67L};
  constexpr Pair c5 = {0x1.999999999999999ap-3L, -0x1.99a2d6ac3288f596p-69L};
  constexpr Pair c6 = {-0x1.5555555555555556p-3L, 0x1.555bb21d13f08054p-68L};
  constexpr Pair c7 = {0x1.2492492492492508p-3L, 0x1.ca5abe9c31bb165ep-68L};
  constexpr long double c8 = -0x1.000000000000008ep-3L;
  constexpr long double c9 = 0x1.c71c71c70c1946b2p-4L;
  constexpr long double c10 = -0x1.9999999988102a0ep-4L;
  constexpr long double c11 = 0x1.745d8f6897c6ba92p-4L;
  constexpr long double c12 = -0x1.5555cc3a3f261b7ap-4L;

  const long double f2 = f.hi * f.hi;
  const long double rest = ((c10 * f.hi + c9) * f2 + (c12 * f.hi + c11) * (f2 * f2)) + c8 * f.hi;
  const Pair series = pair::horner(f, -0.5, c3, Pair{-0.25, rest * f2 * f.hi}, c5, c6, c7);
  return pair::fma_greater(series, pair::sqr(f), f);
}

// ln(1 + f) for |f| <= inner_reach.
inline Pair log1p_inner(Pair f) {
  constexpr Pair c3 = {0x1.5555555555555556p-2L, -0x1.5555555555555556p-67L};
  constexpr Pair c5 = {0x1.999999999999999ap-3L, -0x1.9997c4c450b93a8p-69L};
  constexpr long double c6 = -0x1.5555555555554d52p-3L;
  constexpr long double c7 = 0x1.2492492492491826p-3L;
  constexpr long double c8 = -0x1.000000528380c144p-3L;
  constexpr long double c9 = 0x1.c71c7278397a19aep-4L;

  const long double f3 = f.hi * f.hi * f.hi;
  const long double rest = (c9 * f.hi + c8) * f3 + (c7 * f.hi + c6) * f.hi;
  const Pair series = pair::horner(f, -0.5, c3, -0.25, Pair{c5.hi, rest + c5.lo});
  return pair::fma_greater(series, pair::sqr(f), f);
}

}  // namespace vorn::quad::logarithm
