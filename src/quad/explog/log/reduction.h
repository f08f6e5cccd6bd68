// The reduction that all binary128 logarithms share:
//
//   log(2^e * y) = e * log 2 - log g1 - log g2 - log g3 + log(1 + r),   r = y * g1 * g2 * g3 - 1.
//
// Three short factors, each chosen by the leading bits that the one before leaves, take y from
// [1, 2) to within 2^-18 of 1. Their product is exact, so r costs two exact products and no
// division. Next to 1 the terms would cancel, and a series in x - 1 takes over.
#pragma once

#include "quad/explog/log/tables.h"
#include "quad/frame.h"

namespace vorn::quad::logarithm {

// The positive value y * 2^exponent, where y is near leading_bits * 2^-31, which is in [1, 2).
struct Argument {
  Pair y;
  int exponent;
  uint32_t leading_bits;
};

VORN_INLINE uint32_t leading_bits(long double x) { return fp::fields(x).significand >> 32; }

// |x|, for a normal x.
VORN_INLINE Argument decompose(Quad x) {
  const auto fraction_bits = static_cast<uint32_t>(high_word(x) >> 17);
  return {split_significand(x), fp::exponent(x), fraction_bits | 1U << 31};
}

// A positive pair between 2^-1022 and 2^1022, whose lo is a few last places of its hi at most.
VORN_INLINE Argument decompose(Pair x) {
  const int exponent = fp::exponent(x.hi);
  return {pair::scale(x, fp::pow2(-exponent)), exponent, leading_bits(x.hi)};
}

struct Reduced {
  Pair r;
  int exponent;
  unsigned coarse, medium, fine;  // the rows that hold -log g1, -log g2 and -log g3
};

// Fixed-point digits times the reciprocal in this row. That is rounded up, so the product is never
// below 1, and the bits that choose the next factor follow its leading one.
VORN_INLINE uint32_t times_reciprocal(uint32_t digits, unsigned row) {
  const uint64_t reciprocal = uint64_t{__libm128_logq_z_table[row] - 1} + 1;  // 2^32 for 0
  return digits * reciprocal >> 32;
}

// y * g - 1. The leading product is so near 1 that its difference from 1 is exact.
VORN_INLINE Pair excess_over_one(Pair y, long double g) {
  const Pair lower = exact_product(y.lo, g);
  const Pair upper = exact_product(y.hi, g);
  const Pair first = fp::fast_two_sum(upper.hi - 1, upper.lo);
  const Pair second = fp::fast_two_sum(first.hi, lower.hi);
  return finished(second.hi, (second.lo + first.lo) + lower.lo);
}

VORN_INLINE Reduced reduce(const Argument& x) {
  const unsigned coarse = (x.leading_bits >> 25) % 64;
  const uint32_t once_reduced = times_reciprocal(x.leading_bits, coarse);
  const unsigned medium = (once_reduced >> 19) % 64;
  const unsigned fine = (times_reciprocal(once_reduced, 64 + medium) >> 12) % 128;

  const auto& factors = __libm128_logq_g_table;
  const long double g1 = factors[coarse];
  const Pair r = excess_over_one(x.y, g1 * factors[64 + medium] * factors[128 + fine]);

  // Just below 1, -log 2 would cancel against -log g1. The table has their sum ready.
  const bool folded = x.exponent == -1;
  return {r, x.exponent + folded, coarse + 64 * folded, 128 + medium, 192 + fine};
}

// -log(g1 * g2 * g3), from the table of a base.
VORN_INLINE Pair table_sum(const Reduced& x, const Pair (&table)[321]) {
  return pair::add_lesser(table[x.coarse], pair::add_lesser(table[x.medium], table[x.fine]));
}

// Within these distances of 1, a long and a short series replace the tables.
inline constexpr double outer_reach = 0x1.8p-10;
inline constexpr double inner_reach = 0x1p-13;

// x - 1 exactly, for the split of an x in [1/2, 2^64).
VORN_INLINE Pair minus_one(Pair x) { return pair::resplit({x.hi - 1, x.lo}); }

// 1 + x, for the split of an x in (-1, 1). Exact for x <= -1/2.
VORN_INLINE Pair one_plus(Pair x) {
  const Pair first = fp::fast_two_sum(1.0L, x.hi);
  const Pair second = fp::fast_two_sum(first.hi, x.lo);
  return finished(second.hi, first.lo + second.lo);
}

}  // namespace vorn::quad::logarithm
