// 2^x = 2^m * 2^(j/k) * 2^r, where x = m + j/k + r exactly, for k = 128 or 64.
//
// There are three algorithms. One forms 2^(j/128) * 2^r as a pair, and rounds it. The others return
// scale + a correction below 1/100 of it, where scale is 2^m times the double nearest 2^(j/k).
#include <vorn/exp_log.h>

#include "explog/exp/by64ths.h"
#include "explog/exp/exact_powers.h"
#include "explog/exp/exp2_tables.h"
#include "explog/exp/range.h"
#include "explog/exp/reduction.h"

namespace vorn::explog {
namespace {

// By pairs, in the caller's rounding direction.

// The x87 has the range to scale the pair, so only the conversion rounds to the subnormals' grid.
VORN_INLINE double scale_on_x87(double hi, double lo, int m) {
  return static_cast<double>((static_cast<long double>(hi) + lo) * fp::pow2<long double>(m));
}

VORN_RARE double exp2_by_pairs_rare(double x) {
  if (!in_range<1076.0, 1024.0>(x)) return exp_rare_range(exp2_errors, x);

  const auto [value, m, steps] = exp2_unscaled<Head::rounded>(x);
  const double sum = value.hi + value.lo;
  if (steps >= lowest_safely_normal_steps) return scale_in_two(sum, m, fp::sign_bit(x));

  const double head = fp::clear_low_bits<12>(sum);
  const double tail = value.lo + (value.hi - head);
  const double y = fp::run_in<fp::Mode::extended, scale_on_x87>(head, tail, m);
  // The conversion may be exact where the pair was not; only an integer x has an exact power.
  if (fp::biased_exponent(y) == 0 && small_integer<1076>(x) == 0) fp::raise_underflow();
  return checked(exp2_errors, y, x);
}

VORN_INLINE double exp2_by_pairs(double x) {
  if (const int n = small_integer<1023>(x)) return exact_power_of_two<double>(n);
  if (!fp::magnitude_in<0x1p-57, 1021.0>(x)) [[unlikely]]
    return fp::magnitude_below<0x1p-57>(x) ? 1 + x : exp2_by_pairs_rare(x);

  const auto [value, m, steps] = exp2_unscaled<Head::rounded>(x);
  return (value.hi + value.lo) * fp::pow2(m);
}

// By 128 steps, rounding to nearest until the last sum.

// 2^x = (scale + correction) * 2^deferred
struct Terms {
  double scale;
  double correction;
  int m;
  int deferred;
};

enum class Scaling : uint8_t { whole, in_halves };

template <Scaling scaling>
VORN_INLINE Terms exp2_terms(double x) {
  const double position = x * 128;
  const auto [n, steps] = fp::round_by_shifter(position);
  const double t = position - n;
  const auto& [fraction, tail] = exp2_steps_by_128ths[steps & 127];

  const int m = steps >> 7;
  const int deferred = scaling == Scaling::in_halves ? m >> 1 : 0;
  const double scale = head_times_pow2(fraction, m - deferred);

  // 2^(t/128) - 1
  constexpr double c1 = 0x1.62e42fefa39efp-8;
  constexpr double c2 = 0x1.ebfbdff82c58ep-17;
  constexpr double c3 = 0x1.c6b08d704a0bfp-26;
  constexpr double c4 = 0x1.3b2ab6fba4e77p-35;
  constexpr double c5 = 0x1.5d87fe78a6731p-45;
  const double t2 = t * t;
  const double higher = (t2 * (c5 * t + c4) + (c3 * t + c2)) * (scale * t2);
  return {scale, higher + (c1 * t * scale + tail * fp::pow2(m - deferred)), m, deferred};
}

VORN_RARE double exp2_by_128ths_rare(double x) {
  constexpr double past_smallest = 0x1.0c801p10;       // just above 1074
  constexpr double past_half_smallest = 0x1.0cc01p10;  // just above 1075
  if (!in_range<past_half_smallest, 1024.0>(x)) return exp_rare_range(exp2_errors, x);
  if (!fp::magnitude_below<past_smallest>(x)) {
    // 2^x / 2^-1074 is 1/2 at x = -1075, and otherwise on the same side of 1/2 as x of -1075, so
    // the product rounds as 2^x does: a tie goes to even, +0.
    const double ratio = x == -1075.0 ? 0.5 : x > -1075.0 ? 0.75 : 0.25;
    return report(Error::exp2_underflow, fp::from_bits(1) * fp::opaque(ratio), x);
  }

  const auto [scale, correction, m, deferred] =
      fp::in_nearest<exp2_terms<Scaling::in_halves>, fp::Probe::mxcsr>(x);
  const auto [head, rest] = split_for_subnormal(scale, m);
  const double tail = correction + rest;
  const double factor = fp::pow2(deferred);
  double y = (tail + head) * factor;
  if (fp::magnitude_below<fp::min_normal<double>>(y)) {
    // Joined as integers, the parts give +0 where they cancel downward. The correction is zero for
    // an integer x alone, and then the result is exact.
    y = subnormal_once(head, tail, factor);
    if (correction != 0) fp::raise_underflow();
  }
  return checked(exp2_errors, y, x);
}

VORN_INLINE double exp2_by_128ths(double x) {
  constexpr double plain_end = 0x1.e1808p9;  // where m falls below -963
  if (!fp::magnitude_in<0x1p-54, plain_end>(x)) [[unlikely]]
    return fp::magnitude_below<0x1p-54>(x) ? x + 1 : exp2_by_128ths_rare(x);

  // The terms would be exact too, but learning the rounding direction raises inexact.
  if (const int n = small_integer<963>(x)) return fp::pow2(n);
  const Terms terms = fp::in_nearest<exp2_terms<Scaling::whole>>(x);
  return terms.correction + terms.scale;
}

// By 64 steps, for positive arguments whose result is far from overflow.

// Rounds y >= 0 to the nearest integer, ties to even, in any rounding direction and with SSE2
// alone.
VORN_INLINE double nearest_integer(double y) {
  const int halves = static_cast<int>(2 * y);
  const int n = (halves + 1) >> 1;
  return n - 0.5 == y ? n & ~1 : n;
}

// 2^x for 2^-55 <= x < 1022, in the caller's rounding direction.
template <MulAdd mode, auto round>
VORN_INLINE double exp2_by_64ths(double x) {
  const double n = round(x * 64);
  const double r = mul_add<mode>(n, -0x1p-6, x);  // exact
  const uint64_t biased_steps = fp::bits(n + biased_shifter);
  const auto& [fraction, excess] = exp2_steps_by_64ths[biased_steps % 64];

  // (2^r - 1) / r
  constexpr double c1 = 0x1.62e42fefa39efp-1;
  constexpr double c2 = 0x1.ebfbdff829821p-3;
  constexpr double c3 = 0x1.c6b08d7047ac4p-5;
  constexpr double c4 = 0x1.3b2ad5447fdffp-7;
  constexpr double c5 = 0x1.5d881e7541815p-10;
  const double slope =
      mul_add<mode>(r * r, fp::horner<mode>(r, c3, c4, c5), mul_add<mode>(c2, r, c1));

  const double scale = scale_of(biased_steps >> 6, fraction);
  return mul_add<mode>(scale, mul_add<mode>(r, slope, excess), scale);
}

// True only if x is not an integer, for |x| < 512: such an integer has at most 9 bits, and leaves
// the low 43 bits of its encoding clear.
VORN_INLINE bool surely_fractional(double x) {
  return fp::bits(x) << (64 - (fp::Format<double>::fraction_bits - 9)) != 0;
}

// A positive x is taken by 64 steps, and every other by __libm_exp2_e7.
//
// The sign of x is a coin toss to the branch predictor, so where it can be done unseen both
// results are computed and one is chosen. That is where both raise the same flags: |x| < 512, so
// that no term of either underflows, and rounding is to nearest, where the terms of __libm_exp2_e7
// need no change of mode. For an integer both are exact, as row 0 of each table is, and
// __libm_exp2_e7 gives the same power; only the probe of the direction would raise inexact, so
// with a probe that raises it integers are left out.
template <MulAdd mode, auto round, auto select_by_sign, fp::Probe probe>
VORN_INLINE double exp2_windowed(double x) {
  constexpr bool silent = probe != fp::Probe::inexact;
  if (fp::magnitude_in<0x1p-54, 512.0>(x) && (silent || surely_fractional(x)) &&
      !fp::is_directed<probe>()) [[likely]] {
    const double magnitude = fp::abs(x);
    const double positive = exp2_by_64ths<mode, round>(magnitude);
    const Terms terms = exp2_terms<Scaling::whole>(-magnitude);
    return select_by_sign(x, terms.correction + terms.scale, positive);
  }
  if (!fp::positive_in<0x1p-55, 1022.0>(x))
    return fp::bits(x) < fp::bits(0x1p-55) ? x + 1 : __libm_exp2_e7(x);
  return exp2_by_64ths<mode, round>(x);
}

}  // namespace

VORN_EXPORT double __libm_exp2_ex(double x) { return exp2_by_pairs(x); }
VORN_ALIAS(__bwr_exp2, __libm_exp2_ex);
VORN_EXPORT double __libm_exp2_e7(double x) { return exp2_by_128ths(x); }

VORN_EXPORT VORN_AVX double __libm_exp2_l9(double x) {
  return exp2_windowed<MulAdd::fused, fp::round_sse41<fp::Toward::nearest, double>,
                       fp::select_by_sign, fp::Probe::sse41>(x);
}

VORN_EXPORT double __libm_exp2_z0(double x) {
  return exp2_windowed<MulAdd::separate, nearest_integer, fp::select_by_sign_bit,
                       fp::Probe::inexact>(x);
}

}  // namespace vorn::explog
