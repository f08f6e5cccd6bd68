// The 80-bit kernels. The logarithm is that of logl, with the low part of the argument added to
// the tail of t and the last sum left undone. ln(1 + x) goes further: it evaluates the first four
// terms of the Taylor series in pairs.
#include "explog/log/extended_schemes.h"
#include "explog/log/kernels.h"

namespace vorn::explog {
namespace {

using Pair = libm_k80_pair;

VORN_INLINE Pair normalised(Pair x) { return fp::fast_two_sum(x.hi, x.lo); }

VORN_INLINE Pair ordered_two_sum(long double a, long double b) {
  return fp::abs(a) >= fp::abs(b) ? fp::fast_two_sum(a, b) : fp::fast_two_sum(b, a);
}

// For |larger| >= |smaller|. The sum is not normalised.
VORN_INLINE Pair sum(Pair larger, Pair smaller) {
  const auto [head, error] = fp::fast_two_sum(larger.hi, smaller.hi);
  return {head, (error + smaller.lo) + larger.lo};
}

// The logarithm.

Pair log_near_one(const long double& hi, long double lo) {
  const auto [t, t_error] = ordered_two_sum(hi - 1, lo);
  if (in_narrow_window(hi)) {
    const auto [head, error] = fp::fast_two_sum(t, narrow_window_curvature(t));
    return {head, error + t_error};
  }
  const Pair parts = window_split(t);
  return normalised(wide_window_ln(t, {parts.hi, parts.lo + t_error}));
}

// x * 2^-e, for the exponent e of any positive finite number.
VORN_INLINE long double unscaled(long double x, int e) {
  if (fp::Format<double>::min_exponent <= -e && -e <= fp::Format<double>::max_exponent) [[likely]]
    return x * fp::pow2(-e);
  return x * fp::pow2<long double>(-e / 2) * fp::pow2<long double>(e / 2 - e);
}

VORN_INLINE Pair log_by_table(const long double& hi, long double lo) {
  ExtendedReduction reduced = reduce_extended(hi);
  reduced.t.lo += unscaled(lo, reduced.e) * __libm_rcp_table_256[reduced.row];
  return normalised(extended_ln(reduced));
}

VORN_RARE long double log_k80_rare(long double x) {
  if (fp::is_zero(x)) return fp::pole(true);
  if (fp::sign_bit(x) && !fp::is_nan(x)) return fp::invalid();
  return fp::times_one(x);
}

// ln((hi + lo) * 2^exponent)
libm_k80_scaled log_of_scaled(long double hi, long double lo, int exponent) {
  Pair log;
  __libm_logl_k80(&log, hi, lo);  // where the factor is 0, so is the pair
  if (!fp::is_finite(log.hi)) return {log.hi, log.lo, 0};

  const Pair scale = {exponent * ln2_short_head.hi, exponent * ln2_short_head.lo};
  const Pair total =
      normalised(fp::abs(scale.hi) > fp::abs(log.hi) ? sum(scale, log) : sum(log, scale));
  return {total.hi, total.lo, 0};
}

// ln(1 + x).

VORN_INLINE Pair product(Pair a, Pair b) {
  const auto [head, error] = fp::two_product(a.hi, b.hi);
  return fp::fast_two_sum(head, error + (a.hi * b.lo + a.lo * b.hi));
}

struct Quartic {
  Pair value;      // x - x^2/2 + x^3/3 - x^4/4
  long double x4;  // rounded
};

VORN_INLINE Quartic taylor_quartic(Pair x) {
  constexpr Pair third = {0x1.5555555555555554p-2L, 0x1.5555555555555556p-66L};
  const Pair x2 = product(x, x);
  const Pair x3 = product(x2, x);
  const Pair x4 = product(x3, x);
  const Pair from_third = sum(product(x3, third), {-0.25L * x4.hi, -0.25L * x4.lo});
  const Pair from_second = sum({-0.5L * x2.hi, -0.5L * x2.lo}, from_third);
  return {normalised(sum(x, from_second)), x4.hi + x4.lo};
}

// The series to degree 11, for |x| < 2^-8.
VORN_INLINE Pair taylor_series(Pair x) {
  constexpr long double c[] = {
      0x1.999999999999999ap-3L, -0x1.5555555555555556p-3L, 0x1.2492492492492492p-3L, -0.125L,
      0x1.c71c71c71c71c71cp-4L, -0x1.999999999999999ap-4L, 0x1.745d1745d1745d18p-4L};
  const auto [quartic, x4] = taylor_quartic(x);
  const long double rounded = x.hi + x.lo;
  return {quartic.hi, quartic.lo + x4 * rounded * fp::horner(rounded, c)};
}

VORN_INLINE Pair log1p_by_table(Pair x) {
  const Pair rough = ordered_two_sum(1, x.hi);
  const Pair y = fp::fast_two_sum(rough.hi, rough.lo + x.lo);
  libm_k80_scaled m = {y.hi, y.lo, 0};
  __libm_normalizel_k80(&m);
  if (fp::magnitude_below<0x1p-127L>(m.lo)) m.lo = 0;

  const unsigned row = row_of_256(m.hi);
  const long double r = __libm_rcp_table_256[row];
  const auto [near_one, product_error] = fp::two_product(m.hi, r);
  const Pair series = taylor_series(ordered_two_sum(near_one - 1, product_error + m.lo * r));

  constexpr Pair ln2 = {0x1.62e42fefa39ep-1L, 0x1.e6af278ece600fccp-50L};
  const auto& ln_of_inverse = __libm_logl_table_256[row];
  const auto [head, error] = ordered_two_sum(series.hi, m.exponent * ln2.hi + ln_of_inverse.hi);
  return fp::fast_two_sum(head, (error + (m.exponent * ln2.lo + ln_of_inverse.lo)) + series.lo);
}

VORN_INLINE Pair log1p_of_pair(Pair x) {
  const long double rounded = x.hi + x.lo;
  if (fp::magnitude_below<0x1p-85L>(rounded)) return x;
  if (fp::magnitude_below<0x1p-20L>(rounded)) return taylor_quartic(x).value;
  if (fp::magnitude_below<0x1p-8L>(rounded)) return taylor_series(x);

  if (fp::is_nan(rounded) || rounded == fp::infinity<long double>) return {rounded, 0};
  if (rounded < -1) return {fp::invalid<long double>(), 0};
  if (rounded == -1) {
    // What the rounding hid decides whether the pair lies below -1, at it, or just above it.
    const long double beyond = x.lo - (rounded - x.hi);
    if (beyond < 0) return {fp::invalid<long double>(), 0};
    if (beyond == 0) return {fp::pole<long double>(true), 0};
  }
  return log1p_by_table(x);
}

}  // namespace

VORN_EXPORT long double __libm_logl_k80(Pair* out, long double hi, long double lo) {
  if (!is_positive_finite(hi)) [[unlikely]] {
    *out = {log_k80_rare(hi), 0};
  } else if (!in_wide_window(hi)) {
    *out = log_by_table(hi, lo);
  } else if (hi == 1 && lo == 0) {
    *out = {0, 0};
    return 0;
  } else {
    *out = log_near_one(hi, lo);
  }
  return 1;
}

VORN_EXPORT void __libm_log_k80(libm_k80_scaled* out, libm_k80_scaled* in) {
  __libm_normalizel_k80(in);
  // Just below 1, the logarithm of the significand would cancel against -ln 2.
  *out = in->exponent == -1 ? log_of_scaled(0.5L * in->hi, 0.5L * in->lo, 0)
                            : log_of_scaled(in->hi, in->lo, in->exponent);
}

VORN_EXPORT long double __libm_log1pl_k80(Pair* out, const Pair* in) {
  *out = log1p_of_pair(*in);
  return 1;
}

VORN_EXPORT void __libm_log1p_k80(libm_k80_scaled* out, libm_k80_scaled* in) {
  constexpr int decisive_exponent = 128;  // from here on, 1 + x is the larger of its terms
  const int64_t size = int64_t{fp::exponent(in->hi)} + in->exponent;
  if (size <= -decisive_exponent || fp::is_zero(in->hi)) {
    *out = *in;
  } else if (size >= decisive_exponent || !fp::is_finite(in->hi)) {
    __libm_normalizel_k80(in);
    *out = log_of_scaled(in->hi, in->lo, in->exponent);
  } else {
    if (!fp::magnitude_in<0x1p-8000L, 0x1p8001L>(in->hi)) __libm_normalizel_k80(in);
    const long double scale = fp::pow2<long double>(in->exponent);
    const auto [hi, lo] = log1p_of_pair({in->hi * scale, in->lo * scale});
    *out = {hi, lo, 0};
  }
}

}  // namespace vorn::explog
