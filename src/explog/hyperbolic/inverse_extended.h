// The steps that asinhl, acoshl and atanhl share: odd series below 1/2, and the logarithm of a
// value known as a head and a tail,
//
//   ln(2^k * m) = k * ln 2 - ln r + ln(1 + t), where t = r * m - 1,
//
// by the shared tables. All of it needs the x87 at 64-bit precision.
#pragma once

#include "explog/hyperbolic/extended.h"
#include "explog/log/extended_schemes.h"
#include "fp/x87.h"

namespace vorn::explog::hyperbolic::extended {

// The row of the significand's leading 8 fraction bits.
VORN_INLINE unsigned row_of(const long double& x) {
  return (fp::fields(x).significand >> 55) % 256;
}

// ln(2^k * (m_hi + m_lo)), for an m_hi of at most 52 bits, so that its product with r is exact.
VORN_INLINE long double ln_of(long double m_hi, long double m_lo, int k, unsigned row) {
  const long double r = __libm_rcp_table_256[row];
  const auto [hi, lo] = extended_ln({k, row, {m_hi * r - 1, m_lo * r}});
  return hi + lo;
}

// ln(hi + lo), where hi has at most 52 bits.
VORN_INLINE long double ln_of_pair(long double hi, long double lo) {
  const long double sum = lo + hi;
  const int k = fp::exponent(sum);
  const long double inverse_scale = fp::pow2<long double>(-k);
  return ln_of(hi * inverse_scale, lo * inverse_scale, k, row_of(sum));
}

// ln 2a, for an a so large that the 1 no longer counts.
VORN_INLINE long double ln_of_twice(long double a) {
  const auto [m_hi, m_lo] = fp::split_at_place<-11>(fp::with_exponent(a, 0));
  return ln_of(m_hi, m_lo, fp::exponent(a) + 1, row_of(a));
}

// sqrt(q + w) as a head of 16 bits or fewer and a tail, after one step of Newton's method.
VORN_INLINE libm_k80_pair refined_root(long double q, long double w) {
  const long double root = fp::sqrt(w + q);
  const auto [hi, lo] = fp::split_at_place<-11>(root);
  return {hi, 0.5L * (lo + (((q - hi * hi) - hi * lo) + w) / (hi + lo))};
}

// The odd series of the smallest bands, with one, two and four terms.
struct ShortSeries {
  long double one;
  long double two[2];
  long double four[4];
};

// For 2^-75 <= |x| < 2^-7.
VORN_INLINE long double by_short_series(const long double& x, const ShortSeries& c) {
  if (fp::magnitude_below<0x1p-18L>(x)) return x + c.one * x * x * x;
  const long double z = x * x;
  if (fp::magnitude_below<0x1p-12L>(x)) return x + x * z * (c.two[0] + c.two[1] * z);
  const long double z2 = z * z;
  return x + x * ((c.four[1] + c.four[3] * z2) * z2 + (c.four[0] + c.four[2] * z2) * z);
}

// x * (1 + lead_1 * z + lead_2 * z^2 + z * c(z)) for z = x^2 and 2^-7 <= |x| < 1/2. The leading
// coefficients have at most 12 bits and the head of x some 11, so that the leading terms are exact;
// c holds the tails of the leading coefficients and the others.
template <int split, class Coefficient, std::size_t size>
VORN_INLINE long double by_long_series(long double x, double lead_1, double lead_2,
                                       const Coefficient (&c)[size]) {
  const auto parts = fp::split_by_multiple<split>(x);
  const libm_k80_pair square = square_of(x, parts);
  const long double z = square.hi + square.lo;
  const libm_k80_pair fourth = square_of(z, square);
  const long double z2 = fourth.hi + fourth.lo;

  const long double rest =
      z2 * fp::horner_strided<1, 2>(z2, c) + z * fp::horner_strided<0, 2>(z2, c);
  const auto [head, tail] = fp::split_at_place<-15>(lead_1 * square.hi + lead_2 * fourth.hi);
  const long double low = (rest + lead_2 * fourth.lo) + lead_1 * square.lo;
  return (parts.hi + parts.hi * head) + (parts.lo + (parts.lo * head + x * (tail + low)));
}

}  // namespace vorn::explog::hyperbolic::extended
