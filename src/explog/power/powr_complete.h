// powr for any arguments, in the arithmetic of its own format: the special values, and
// 2^(y * log2 x) from three table stages (see reduction.h) up to both ends of the range.
//
// A Scheme holds what the formats do not share:
//
//   reduce(x)           the three stages, whose reciprocals carry log2_e
//   tabulated(stages)   the exponent plus the three logarithms, as a pair
//   root_of_two(j)      2^(j/128) as a pair
//   log2_series, exp2_series, subnormal_lift, lowest_computed_exponent
#pragma once

#include "explog/power/reduction.h"
#include "explog/power/special_cases.h"

namespace vorn::explog {

// As exp(y * log x) has them: 0^0, infinity^0 and 1^infinity are invalid. Only a negative x is
// reported. For x = 1, a negative x, or arguments that pass is_special_power.
// The processor's default NaN, without a flag: a quiet NaN x raises nothing.
template <class T>
inline constexpr T default_nan =
    fp::from_bits<T>(fp::Format<T>::sign_mask | fp::Format<T>::infinity | fp::Format<T>::quiet_bit);

template <class T>
VORN_RARE T powr_rare(T x, T y) {
  if (fp::is_nan(x))
    return fp::is_signalling(x) || fp::is_signalling(y) ? fp::invalid<T>() : default_nan<T>;
  if (is_one(x)) return fp::is_finite(y) ? 1 : fp::invalid<T>();
  if (x == 0 && !fp::is_nan(y)) {
    if (fp::is_zero(y)) return fp::invalid<T>();
    return fp::sign_bit(y) ? fp::pole<T>() : 0;
  }
  if (fp::sign_bit(x)) return report(Error::powr_domain, fp::invalid<T>(), x, y);
  if (fp::is_zero(y)) return fp::is_infinite(x) ? fp::invalid<T>() : 1;
  if (fp::is_nan(y)) return x + y;
  return power_grows(x, y) ? fp::infinity<T> : 0;
}

template <class T>
VORN_RARE T powr_saturated(T x, T y) {
  if (power_grows(x, y)) return report(Error::powr_overflow, fp::overflow<T>(), x, y);
  return report(Error::powr_underflow, fp::underflow<T>(), x, y);
}

template <class T>
VORN_INLINE fp::Pair<T> split_in_half(T x) {
  return fp::split<(fp::Format<T>::digits + 1) / 2>(x);
}

// (root + growth) * 2^k. A subnormal that has lost at most 10 bits is formed from a head on its
// grid, which scales exactly, so that it is rounded once, toward zero too by the sign of the whole
// sum, and is not reported.
template <class Scheme, class T>
VORN_INLINE T powr_scaled(T x, T y, T root, T growth, int k) {
  using Format = fp::Format<T>;
  const auto [value, error] = fp::fast_two_sum(root, growth);
  const int exponent = k + fp::exponent(value);
  if (exponent > Format::max_exponent || exponent < Scheme::lowest_computed_exponent)
    return powr_saturated(x, y);
  if (exponent >= Format::min_exponent) return fp::with_exponent(value, exponent);

  const T inner = fp::pow2<T>(k + Scheme::subnormal_lift);
  constexpr T outer = fp::pow2<T>(-Scheme::subnormal_lift);
  // The flag is raised apart: an underflowing sum would add a whole ulp when rounding upward.
  fp::raise_underflow<T>();
  if (exponent < Format::min_exponent - 10)
    return report(Error::powr_underflow, value * inner * outer, x, y);
  const int place = Format::min_subnormal_exponent - k;
  const auto scaled = [inner](T part) { return part * inner * outer; };
  return fp::scaled_once<T>({value, error}, fp::cut_to_place(value, place), place, scaled);
}

// log2 x = head + (head_error + table_lo) + v.lo + the series in v beyond its first term.
template <class T>
struct StagedLogarithm {
  T head;
  T head_error;
  T table_lo;
  fp::Pair<T> v;
};

template <class Scheme, class T>
VORN_INLINE StagedLogarithm<T> staged_log2_of(T x) {
  const auto [magnitude, lift] = lifted_by<Scheme::subnormal_lift>(x);
  Stages<T> stages = Scheme::reduce(magnitude);
  stages.e -= lift;

  const auto [m_hi, m_lo] = split_in_half(stages.m);
  const auto [r_hi, r_lo] = split_in_half(stages.r);
  const fp::Pair<T> v = {
      stages.product - Scheme::log2_e,
      (((m_hi * r_hi - stages.product) + m_lo * r_hi) + m_hi * r_lo) + m_lo * r_lo};
  const fp::Pair<T> table = Scheme::tabulated(stages);
  const auto [head, error] = fp::fast_two_sum(table.hi, v.hi);

  // Just below 1, rounding upward can leave the whole logarithm in v.lo.
  if (fp::is_zero(head)) return {v.lo, error, table.lo, {v.hi + v.lo, 0}};
  return {head, error, table.lo, v};
}

template <class Scheme, MulAdd mode, class T>
VORN_INLINE fp::Pair<T> summed(const StagedLogarithm<T>& log) {
  const T v = log.v.hi + log.v.lo;
  const auto curved = fp::fast_two_sum(log.head, fp::horner<mode>(v, Scheme::log2_series) * v);
  const auto [hi, error] = fp::fast_two_sum(curved.hi, log.table_lo + (log.v.lo + log.head_error));
  return {hi, error + curved.lo};
}

// 2^(y * log2 x) = (root + growth) * 2^(steps >> 7).
template <class T>
struct PowerTerms {
  int32_t steps;
  T root;
  T growth;
};

template <class Scheme, MulAdd mode, class T>
VORN_INLINE PowerTerms<T> power_terms(const StagedLogarithm<T>& staged, T y) {
  const fp::Pair<T> log = summed<Scheme, mode>(staged);
  const auto [log_hi, log_lo] = split_in_half(log.hi);
  const auto [y_hi, y_lo] = split_in_half(y);
  const auto [steps, rounded, rest] = in_steps<128>(y_hi * log_hi);
  const T cross = mul_add<mode>(log_hi, y_lo, mul_add<mode>(y_hi, log_lo, y_lo * log_lo));
  const T z = mul_add<mode>(log.lo, y, cross) + rest;

  const fp::Pair<T> root = Scheme::root_of_two(steps & 127);
  const T p = fp::horner<mode>(z, Scheme::exp2_series) * z;
  return {steps, root.hi, p * root.hi + root.lo};
}

template <class Scheme, MulAdd mode, class T>
VORN_INLINE PowerTerms<T> power_terms_of(T x, T y) {
  return power_terms<Scheme, mode>(staged_log2_of<Scheme>(x), y);
}

template <class Scheme, MulAdd mode, class T>
VORN_INLINE T powr_complete(T x, T y) {
  if (fp::sign_bit(x) || is_one(x) || is_special_power(x, y)) return powr_rare(x, y);

  const StagedLogarithm<T> staged = staged_log2_of<Scheme>(x);
  const int size = fp::exponent(y) + fp::exponent(staged.head);
  if (size >= 11) return powr_saturated(x, y);
  // 2^t rounds as 1 + t does, and a sliver of the sign of t stands for it without underflowing.
  if (size <= -62) {
    constexpr T sliver = fp::pow2<T>(-100);
    return 1 + (fp::sign_bit(y) == fp::sign_bit(staged.head) ? sliver : -sliver);
  }

  const PowerTerms<T> terms = power_terms<Scheme, mode>(staged, y);
  const int k = terms.steps >> 7;
  // In a directed rounding the logarithm's roundings add up to some 2^-64 of it, enough to carry a
  // value beside 2^(max_exponent + 1) or the smallest normal number to the other side, where
  // only the flags tell which side it took. So there the terms are formed again to nearest, and
  // only their sum rounds in the caller's direction.
  constexpr int lowest_normal = fp::Format<T>::min_exponent;
  if (k >= fp::Format<T>::max_exponent || (k >= lowest_normal - 1 && k <= lowest_normal + 1))
      [[unlikely]] {
    if (fp::is_directed<fp::Probe::mxcsr>()) {
      const PowerTerms<T> near =
          fp::in_nearest<power_terms_of<Scheme, mode, T>, fp::Probe::mxcsr>(x, y);
      return powr_scaled<Scheme>(x, y, near.root, near.growth, near.steps >> 7);
    }
  }
  return powr_scaled<Scheme>(x, y, terms.root, terms.growth, k);
}

}  // namespace vorn::explog
