// The steps that the long double logarithms and their kernels share:
//
//   log x = e * log 2 - log r + log(1 + t), where x = 2^e * m, t = r * m - 1 and |t| < 0.00212.
//
// t is kept as an exact head and a tail. Near 1, where the first two terms would cancel, a longer
// series in x - 1 takes over. All of it needs the x87 at 64-bit precision.
#pragma once

#include "explog/log/screen.h"
#include "explog/log/tables.h"
#include "explog/records.h"
#include "fp/fp.h"
#include "fp/x87.h"

namespace vorn::explog {

// False for an unnormal, which the x87 takes for a NaN.
VORN_INLINE bool is_positive_finite(const long double& x) {
  return !fp::sign_bit(x) && (fp::is_normal(x) || fp::is_subnormal(x));
}

struct ExtendedReduction {
  int e;
  unsigned row;
  libm_k80_pair t;
};

inline constexpr int extended_lift = 75;  // takes every subnormal into the normal range

struct ExponentAndDigits {
  int e;
  uint64_t digits;
};

// Out of line, so that the usual path reads only the bits of x and never loads it onto the x87.
VORN_OUT_OF_LINE inline ExponentAndDigits lifted_subnormal(const long double& x) {
  const long double lifted = x * fp::pow2(extended_lift);
  return {fp::exponent(lifted) - extended_lift, fp::fields(lifted).significand};
}

// For a positive finite x. `split` takes the head of m, which has at most 32 bits; by default m
// rounded to a multiple of 2^-31.
template <auto split = fp::split_at_place<-31, long double>>
VORN_INLINE ExtendedReduction reduce_extended(const long double& x) {
  int e = fp::exponent(x);
  uint64_t digits = fp::fields(x).significand;
  if (fp::biased_exponent(x) == 0) [[unlikely]] {
    const auto lifted = lifted_subnormal(x);
    e = lifted.e;
    digits = lifted.digits;
  }

  // As a signed integer the digits are (m - 2) * 2^63. That loads far faster than an 80-bit value
  // that has just been put together.
  const long double m = static_cast<long double>(static_cast<int64_t>(digits)) * 0x1p-63f + 2;
  const auto [m_hi, m_lo] = split(m);
  const unsigned row = (digits >> 55) % 256;
  const long double r = __libm_rcp_table_256[row];
  return {e, row, {m_hi * r - 1, m_lo * r}};
}

// t^2 * c(t), by its even and its odd half.
template <std::size_t size>
VORN_INLINE long double extended_curvature(long double t, const long double (&c)[size]) {
  const long double t2 = t * t;
  return fp::horner_strided<1, 2>(t2, c) * t2 * t + fp::horner_strided<0, 2>(t2, c) * t2;
}

// ln 2, hi with 32 bits.
inline constexpr fp::Pair<double> extended_ln2 = {0x1.62e42ffp-1, -0x1.718432a1b0e26p-35};

// The coefficients of t^2 to t^7 in ln(1 + t), for |t| < 0.00212.
inline constexpr long double extended_ln_series[] = {
    -0x1.0000000000000082p-1L, 0x1.55555555555557d4p-2L,  -0x1.ffffffffdfcdca5cp-3L,
    0x1.9999999968f2c292p-3L,  -0x1.5555f7bcd787bdbap-3L, 0x1.2492fd977e254448p-3L};

// The natural logarithm, as two parts for the caller to add. The head is exact.
VORN_INLINE libm_k80_pair extended_ln(const ExtendedReduction& reduced) {
  constexpr fp::Pair<double> ln2 = extended_ln2;
  constexpr auto& c = extended_ln_series;
  const libm_k80_pair t = reduced.t;
  const long double e = reduced.e;
  const auto& ln_of_inverse = __libm_logl_table_256[reduced.row];
  return {t.hi + (e * ln2.hi + ln_of_inverse.hi),
          (t.lo + extended_curvature(t.hi + t.lo, c)) + (e * ln2.lo + ln_of_inverse.lo)};
}

// The natural logarithm near 1, in two windows.

VORN_INLINE bool in_wide_window(const long double& x) {
  return fp::positive_in<0x1.fp-1L, 0x1.1002p0L>(x);
}

VORN_INLINE bool in_narrow_window(const long double& x) {
  return fp::positive_in<1 - 0x1p-16L, 1 + 0x1p-15L>(x);
}

// ln(1 + t) - t
VORN_INLINE long double narrow_window_curvature(long double t) {
  static constexpr long double c[] = {-0.5L, 0x1.5555555555582aa4p-2L, -0x1.ffffffff80095d14p-3L,
                                      0x1.999599a4befdf354p-3L};
  return extended_curvature(t, c);
}

// The coefficients of t^2 to t^15, less -1/2 and the 11-bit head of 1/3.
using WindowSeries = long double[14];

// A head of at most 12 bits, so that the leading terms of a WindowSeries are exact at it.
VORN_INLINE libm_k80_pair window_split(long double t) { return fp::split_by_multiple<52>(t); }

// ln(1 + t)/t - 1, with an exact head. `parts` is t after window_split.
VORN_INLINE libm_k80_pair window_factor(long double t, libm_k80_pair parts, const WindowSeries& c) {
  constexpr float third_hi = 0x1.554p-2f;
  const auto [hi, lo] = parts;
  const long double square_lo = hi * lo + lo * t;
  const long double t2 = hi * hi + square_lo;
  const long double series =
      t2 * fp::horner_strided<1, 2>(t2, c) + t * fp::horner_strided<0, 2>(t2, c);
  return {third_hi * (hi * hi) - 0.5f * hi, (series + square_lo * third_hi) - 0.5f * lo};
}

// ln(1 + t), as two parts for the caller to add.
VORN_INLINE libm_k80_pair wide_window_ln(long double t, libm_k80_pair parts) {
  static constexpr WindowSeries series = {
      -0x1.3e51d45a5befcc8cp-75L, 0x1.5555555555555b8cp-14L, -0x1.ffffffffffffffd4p-3L,
      0x1.999999999999846cp-3L,   -0x1.5555555555571eaap-3L, 0x1.2492492493494188p-3L,
      -0x1.fffffffffe146e2ap-4L,  0x1.c71c71bb782ea9ep-4L,   -0x1.9999990207afc0dcp-4L,
      0x1.745d3439d023a60ap-4L,   -0x1.5558579c2467163p-4L,  0x1.3b0c445af4c91588p-4L,
      -0x1.20668a14a313ac6p-4L,   0x1.b47d6e7e4a137b6ep-5L};
  const libm_k80_pair factor = window_factor(t, parts, series);
  const auto [hi, lo] = parts;
  const auto [head, error] = fp::fast_two_sum(hi, factor.hi * hi);
  return {head, ((hi * factor.lo + (factor.lo + factor.hi) * lo) + lo) + error};
}

// The logarithms in other bases.

// log(1 + t) = slope * t + t * c(t). The slope is log e, cut so short that its product with the
// head of t is exact.
struct ExtendedSeries {
  float slope;
  fp::x87::Wide c[8];
};

// log(1 + t) as an exact head and the rest, where t is the rounded sum of `parts`.
VORN_INLINE libm_k80_pair extended_log1p(long double t, libm_k80_pair parts,
                                         const ExtendedSeries& series) {
  const long double t2 = t * t;
  const long double curve =
      t2 * fp::horner_strided<1, 2>(t2, series.c) + t * fp::horner_strided<0, 2>(t2, series.c);
  // Finished here, so that its terms do not crowd the caller's out of the eight registers.
  const long double rest = fp::opaque(curve + parts.lo * series.slope);
  return {parts.hi * series.slope, rest};
}

VORN_INLINE bool is_near_one(const long double& x) {
  return fp::positive_in<1 - 0x1p-10L, 1 + 0x1p-10L>(x);
}

VORN_INLINE long double extended_near_one(const long double& x, const ExtendedSeries& series) {
  if (is_one(x)) return 0;
  const long double t = x - 1;
  const auto [hi, lo] = extended_log1p(t, fp::split_by_multiple<32>(t), series);
  return lo + hi;
}

// The tabulated part of a logarithm plus the part that the series gave.
VORN_INLINE long double extended_sum(libm_k80_pair leading, libm_k80_pair rest) {
  const auto [head, error] = fp::fast_two_sum(leading.hi, rest.hi);
  return head + ((rest.lo + leading.lo) + error);
}

}  // namespace vorn::explog
