// n * log2(1 + x) and 2^w in pairs of doubles, for compound and annuity.
//
// The exponent can reach 2^11, so the logarithm needs about 70 bits. Every product that must be
// exact is made so by cutting its factors short.
#pragma once

#include <bit>

#include "explog/interest/base2_tables.h"
#include "fp/fp.h"

namespace vorn::explog::interest {

using DoublePair = fp::Pair<double>;

// log2(1 + v/4) for |v| <= 2^-6, as head.hi + head.lo + tail + linear + quadratic.
struct Log2Series {
  static constexpr DoublePair c1 = {0x1.715476p-2, 0x1.4ae0bf85ddf44p-28};  // hi has 24 bits
  static constexpr DoublePair c2 = {-0x1.7154p-5, -0x1.d94ae0bf85ddfp-23};  // hi has 15 bits

  // c1.lo, c2.lo and the coefficients of v^3 to v^9. The series in ordinary accuracy stops at v^8,
  // and v^9, which reaches 2^-67 of the result, serves the closer one.
  static constexpr double rest[] = {c1.lo,
                                    c2.lo,
                                    0x1.ec709dc3a03fdp-8,
                                    -0x1.71547652b82fep-10,
                                    0x1.2776c50ef9bfep-12,
                                    -0x1.ec709dc3a03fdp-15,
                                    0x1.a61762a7aded9p-17,
                                    -0x1.71547652b82fep-19,
                                    0x1.484b13d7c02a9p-21};
  static constexpr std::size_t ordinary_terms = 8;

  DoublePair head;  // the first two terms in the leading 18 bits of v, exactly
  double linear;    // what the other bits add to them
  double quadratic;
  double tail;
};

// `v_error` is what rounding took from v.
VORN_INLINE Log2Series log2_series(double v, double v_error) {
  constexpr DoublePair c1 = Log2Series::c1;
  constexpr DoublePair c2 = Log2Series::c2;
  constexpr auto& c = Log2Series::rest;
  const double v_hi = fp::clear_low_bits<35>(v);
  const double v_lo = (v - v_hi) + v_error;
  return {.head = fp::fast_two_sum(c1.hi * v_hi, c2.hi * v_hi * v_hi),
          .linear = c1.hi * v_lo,
          .quadratic = v_lo * c2.hi * (v + v_hi),
          .tail = fp::horner_of_first<Log2Series::ordinary_terms>(v, c) * v};
}

// How closely the logarithm near 0 and the power of two are formed. The logarithm is within 2^-66.7
// of itself near 0 and 2^-71 from 2^-4 on, the power within 2^-58.6; compound, whose exponent can
// reach 2^10 with a rate near 0, needs both closer.
enum class Accuracy : uint8_t { ordinary, close };

// log2(1 + v/4) as log2_series() forms it, with a term more, and with the leading products added
// exactly to the head: within 2^-70 of the result. `v_error` is what rounding took from v.
VORN_INLINE DoublePair log2_series_closely(double v, double v_error) {
  constexpr DoublePair c1 = Log2Series::c1;
  constexpr DoublePair c2 = Log2Series::c2;
  const auto [v_hi, v_lo] = fp::split_by_clearing<35>(v);
  const auto [v_mid, v_rest] = fp::split_by_clearing<24>(v_lo);  // 29 bits
  const DoublePair head = fp::fast_two_sum(c1.hi * v_hi, c2.hi * v_hi * v_hi);
  const auto [rest_hi, rest_lo] =
      fp::split_by_clearing<18>(fp::horner_by_halves(v, Log2Series::rest));
  const DoublePair linear = fp::fast_two_sum(head.hi, c1.hi * v_mid);
  const DoublePair tail = fp::fast_two_sum(linear.hi, rest_hi * v_hi);
  const double small =
      ((c1.hi * (v_rest + v_error) + (v_lo + v_error) * c2.hi * (v + v_hi)) + rest_lo * v) +
      rest_hi * v_lo;
  return {tail.hi, ((linear.lo + tail.lo) + small) + head.lo};
}

// log2(1 + x) = log2(1 + v/4) + 2 - log2 c, where c is 4/(1 + x) to 9 bits and v = c * (1 + x) - 4.
// The 4 keeps c normal for the largest x.
template <Accuracy accuracy>
VORN_INLINE DoublePair log2_1p_by_table(double x) {
  // Rounding upward, 1 + x would overflow.
  const DoublePair u = x == fp::max_finite<double> ? DoublePair{x, 0} : fp::two_sum(1.0, x);
  const double quotient = 4 / u.hi;
  const double c = fp::from_bits((fp::bits(quotient) >> 44 | 1) << 44);
  const DoublePair& minus_log2_c = log2_table[(fp::bits(quotient) >> 45) % 128];

  const auto [u_head, u_rest] = fp::split_by_clearing<9>(u.hi);
  const DoublePair v = fp::fast_two_sum(u_head * c - 4, (u_rest + u.lo) * c);
  const DoublePair coarse = fp::fast_two_sum<double>(2 - fp::exponent(quotient), minus_log2_c.hi);
  if constexpr (accuracy == Accuracy::close) {
    const DoublePair series = log2_series_closely(v.hi, v.lo);
    const DoublePair middle = fp::two_sum(coarse.hi, series.hi);
    return {middle.hi, (middle.lo + (coarse.lo + minus_log2_c.lo)) + series.lo};
  }

  const auto [head, linear, quadratic, tail] = log2_series(v.hi, v.lo);
  const DoublePair middle = fp::fast_two_sum(coarse.hi, head.hi);
  const DoublePair fine = fp::fast_two_sum(middle.hi, (tail + (linear + quadratic)) + head.lo);
  return {fine.hi, (middle.lo + (coarse.lo + minus_log2_c.lo)) + fine.lo};
}

// log2(1 + x) = (value.hi + value.lo) * 2^exponent
using Logarithm = fp::Scaled<DoublePair>;

// For a finite x > -1.
template <Accuracy accuracy = Accuracy::ordinary>
VORN_INLINE Logarithm log2_1p(double x) {
  // From 2^-4 on the table's logarithm is within 2^-71 of itself either way.
  if (accuracy == Accuracy::close && !fp::magnitude_below<0x1p-4>(x))
    return {log2_1p_by_table<Accuracy::ordinary>(x), 0};
  if (!fp::magnitude_below<0x1p-8>(x)) return {log2_1p_by_table<accuracy>(x), 0};
  if (!fp::magnitude_below<0x1p-70>(x)) {
    if constexpr (accuracy == Accuracy::close) return {log2_series_closely(4 * x, 0), 0};
    const auto [head, linear, quadratic, tail] = log2_series(4 * x, 0);
    return {{head.hi, ((tail + linear) + quadratic) + head.lo}, 0};
  }

  // The first term is enough, and is scaled so that its low part does not underflow.
  constexpr DoublePair c1 = Log2Series::c1;
  const double v = x * 0x1p122;
  const auto [v_hi, v_lo] = fp::split_by_clearing<24>(v);
  return {{v_hi * c1.hi, c1.hi * v_lo + v * c1.lo}, -120};
}

// An e with log2(1 + x) < 2^e, for x >= 1.
VORN_INLINE int log2_1p_exponent_bound(double x) {
  return std::bit_width(static_cast<unsigned>(fp::exponent(x)) | 1) + 1;
}

// n * y. hi is the exact product of 26 bits of n and 53 - `cleared` bits of y.
template <int cleared = 26>
VORN_INLINE DoublePair multiply(double n, DoublePair y) {
  const DoublePair sum = fp::fast_two_sum(y.hi, y.lo);
  const auto [y_hi, y_rest] = fp::split_by_clearing<cleared>(sum.hi);
  const auto [n_hi, n_lo] = fp::split_by_clearing<27>(n);
  return {n_hi * y_hi, (sum.lo + y_rest) * n + y_hi * n_lo};
}

// 2^w = 1 + w * ln2 + w^2 * (c[0] + c[1] * w + ...)
inline constexpr DoublePair ln2 = {0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
inline constexpr double exp2_series[] = {0x1.ebfbdff82c58fp-3,  0x1.c6b08d704a0cp-5,
                                         0x1.3b2ab6fba4e77p-7,  0x1.5d87fe78a6731p-10,
                                         0x1.430912f86c787p-13, 0x1.ffcbfc588b0c7p-17};

// (2^w - 1) / w for a small w, without the last coefficient.
VORN_INLINE double exp2_slope(double w) {
  constexpr auto& c = exp2_series;
  return fp::horner(w, ln2.lo, c[0], c[1], c[2], c[3], c[4]) + ln2.hi;
}

// 2^w = 2^m * step * 2^r, where step = 2^(j/64) and |r| <= 1/128 when rounding to nearest.
struct Exp2Reduction {
  int m;
  DoublePair step;
  double r;  // exact
};

VORN_INLINE Exp2Reduction reduce_exp2(double w) {
  const auto [n, steps] = fp::round_by_shifter(64 * w);
  return {steps >> 6, exp2_table[steps & 63], w - n * 0x1p-6};
}

// 2^w = (value.hi + value.lo) * 2^exponent, to about 58.6 bits, or closely to about 60.6. Closely,
// the leading term of 2^r - 1 is taken from 14 bits of r and 12 of ln2, and its product with 27
// bits of the step is added to the step exactly, so that no term as large as 2^-7.5 is rounded.
using Power = fp::Scaled<DoublePair>;

template <Accuracy accuracy = Accuracy::ordinary>
VORN_INLINE Power exp2_of_pair(DoublePair w) {
  const auto [m, step, r_hi] = reduce_exp2(w.hi);
  const double r = w.lo + r_hi;
  if constexpr (accuracy == Accuracy::ordinary) {
    return {{step.hi, step.lo + exp2_slope(r) * (r * (step.lo + step.hi))}, m};
  } else {
    constexpr double ln2_head = 0x1.62ep-1;
    constexpr auto& c = exp2_series;
    constexpr double rest_of_slope[] = {0x1.0bfbe8e7bcd5ep-15, c[0], c[1], c[2], c[3], c[4]};
    const auto [r_head, r_rest] = fp::split_by_clearing<39>(r_hi);
    const double leading = r_head * ln2_head;
    const auto [step_head, step_rest] = fp::split_by_clearing<26>(step.hi);
    const DoublePair head = fp::fast_two_sum(step.hi, step_head * leading);
    const double rest = fp::horner_by_halves(r, rest_of_slope) * r + (r_rest + w.lo) * ln2_head;
    const double near = step.hi * rest + (step_rest * leading + step.lo);
    return {{head.hi, head.lo + near}, m};
  }
}

}  // namespace vorn::explog::interest
