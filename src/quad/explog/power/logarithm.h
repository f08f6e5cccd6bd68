// The natural logarithm as a triple. A power multiplies its error by up to 2^14, so the pairs of
// the logarithm functions would not do.
//
//   ln(2^e * m) = e * ln 2 - ln c + ln(1 + r),  where r = m * c - 1,
//   ln(1 + r) = r - r^2/2 + r^3 * (1/3 - r/4 + r^2 * (c5 + c6 * r + ...))
//
// The seed c is 1/m to 11 bits, chosen by the leading eight fraction bits of m, and leaves
// |r| < 0.00212. Next to 1 the terms would cancel, and the series alone takes over.
#pragma once

#include "quad/explog/log/core.h"
#include "quad/multiword/triple.h"
#include "quad/series.h"
#include "quad/support.h"

namespace vorn::quad::power {

// Series ------------------------------------------------------------------------------------------

inline constexpr Pair third = {0x1.5555555555555556p-2L, -0x1.5555555555555556p-67L};

// -r/4 + r^2 * (c5 + c6 * r + ...)
VORN_INLINE Pair after_third(const auto& series, Pair r, const Triple& square) {
  return pair::fma_greater(sum_series(series, r), leading_pair(square), pair::scale(r, -0.25f));
}

// r - r^2/2 + r * rest
VORN_INLINE Triple with_leading_terms(Pair r, const Triple& square, const auto& rest) {
  return triple::add_lesser(r, triple::fma_greater(rest, r, triple::scale(square, -0.5f)));
}

inline constexpr double series_reach = 0x1p-8;

// ln(1 + r) for |r| <= series_reach, accurate relative to itself.
inline Triple log1p_near_zero(Pair r) {
  static constexpr Series<7, 6> series = {
      {{0x1.999999999999999ap-3L, -0x1.99999999999998bap-69L},
       {-0x1.5555555555555556p-3L, 0x1.5555555560d4983ap-68L},
       {0x1.2492492492492492p-3L, 0x1.249249247134ca56p-69L},
       {-0x1p-3L, -0x1.02a9b34ba5d9eedp-85L},
       {0x1.c71c71c71c71c71cp-4L, 0x1.c71eca0fe987b3eap-70L},
       {-0x1.9999999999999998p-4L, 0x1.3ac6d55c97558644p-69L},
       {0x1.745d1745d1745d14p-4L, 0x1.d4b8c4a11f77a198p-69L}},
      {-0x1.55555555555a3dd6p-4L, 0x1.3b13b13b13b635f6p-4L, -0x1.2492491eb7739432p-4L,
       0x1.1111110b4e666794p-4L, -0x1.0003970a6e1e82b4p-4L, 0x1.e1e8cb94aa8dcf8cp-5L}};

  const Triple square = triple::sqr(r);
  const Triple cubic = triple::add_lesser(third, after_third(series, r, square));
  return with_leading_terms(r, square, triple::mul(cubic, square));
}

// ln(1 + r) for the r of a reduction, given the coefficients from c5 up.
VORN_INLINE Triple log1p_reduced(const auto& series, Pair r) {
  const Triple square = triple::sqr(r);
  const Pair cubic = pair::add_lesser(third, after_third(series, r, square));
  return with_leading_terms(r, square, pair::mul(cubic, leading_pair(square)));
}

// Tables ------------------------------------------------------------------------------------------

// The row of the seed for a normal x.
VORN_INLINE unsigned seed_row(Quad x) { return (high_word(x) >> 40) % 256; }
VORN_INLINE unsigned seed_row(long double x) { return (fp::fields(x).significand >> 55) % 256; }

VORN_INLINE Short seed(unsigned row) { return {__libm128_rcpq_table_256f[row]}; }

// The value 2^exponent * (1 + r) / seed(row).
struct LogArgument {
  Pair r;
  int exponent;
  unsigned row;
};

// The logarithm of a value that is at least series_reach away from 1.
VORN_INLINE Triple log_by_table(const auto& series, const LogArgument& x) {
  constexpr Triple ln2 = {logarithm::ln2.hi, logarithm::ln2.lo, 0x1.e6864ce5316c5b14p-137L};
  constexpr unsigned folded_rows = 32;

  // From 15/16 to 1, -ln 2 would cancel against -ln c. The table has their sum ready.
  const bool folded = x.exponent == -1 && x.row >= 256 - folded_rows;
  const unsigned row = x.row + folded_rows * folded;
  const auto& [leading, lo] = __libm128_logq_table_256x;

  const Triple series_part = log1p_reduced(series, x.r);
  const Triple log_of_significand =
      triple::add_lesser(Triple{leading[row].hi, leading[row].lo, lo[row]}, series_part);
  const Short octaves = {static_cast<long double>(x.exponent + folded)};
  return triple::add_lesser(triple::mul(ln2, octaves), log_of_significand);
}

}  // namespace vorn::quad::power
