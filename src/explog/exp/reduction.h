// Exponentials in double to about 66 bits (61 for the largest arguments), with 128 steps to the
// octave (see steps.h).
//
// b^r is formed as a pair whose head has 21 bits. The table's heads have 32, so the leading product
// is exact.
#pragma once

#include "explog/exp/steps.h"
#include "explog/exp/tables.h"

namespace vorn::explog {

inline constexpr Step<double> ln2_by_128 = {0x1.71547652b82fep7, 0x1.62e42p-8,
                                            0x1.fdf473de6af28p-29};
inline constexpr Step<double> log10_2_by_128 = {0x1.a934f0979a371p8, 0x1.34413p-9,
                                                0x1.427de7fbcc47cp-31};

// From this count of steps up, a result lies more than a step above the smallest normal number.
inline constexpr int lowest_safely_normal_steps = 128 * fp::Format<double>::min_exponent + 2;

// (e^r - 1 - r - r^2/2) / r^3
inline constexpr double exp_tail[] = {0x1.5555555555405p-3, 0x1.555555555541dp-5,
                                      0x1.111116887cd7cp-7, 0x1.6c16c87372663p-10};

// e^r - 1 - r, for |r| <= 2^-8.
VORN_INLINE double curvature(double r) {
  const double r2 = r * r;
  const double odd = fp::horner_strided<0, 2>(r2, exp_tail) * r;
  const double even = fp::horner_strided<1, 2>(r2, exp_tail) * r2;
  return (even + odd) * r2 + 0.5 * r2;
}

enum class Head : uint8_t { truncated, rounded };

// 1 + r as a head of 21 bits and the rest.
template <Head head>
VORN_INLINE fp::Pair<double> one_plus(double r) {
  const double hi =
      head == Head::truncated ? fp::clear_low_bits<32>(1 + r) : (r + 0x1.00000001p32) - 0x1p32;
  return {hi, r - (hi - 1)};
}

// 2^(j/128) * power, for |j| <= 64 and a head of at most 21 bits. The result is not normalised.
VORN_INLINE fp::Pair<double> times_128th_root(int j, fp::Pair<double> power) {
  const auto& [lo, hi] = __libm_exp_table_128[64 + j];
  return {hi * power.hi, hi * power.lo + lo * (power.lo + power.hi)};
}

VORN_INLINE Unscaled<double> advance_by_128ths(int32_t steps, fp::Pair<double> power) {
  const auto [m, j] = split_steps<128>(steps);
  return {times_128th_root(j, power), m, steps};
}

// b^r, where r = parts.hi + parts.lo and parts.hi has at most 21 bits.
template <Head head>
VORN_INLINE fp::Pair<double> power_of(const PowerSeries<double, 7>& base, double r,
                                      fp::Pair<double> parts) {
  const double r2 = r * r;
  const double even = fp::horner_strided<1, 2>(r2, base.rest) * r2 + parts.lo * base.log_head;
  const double odd = fp::horner_strided<0, 2>(r2, base.rest) * r;
  const auto [hi, lo] = one_plus<head>(parts.hi * base.log_head);
  return {hi, (even + lo) + odd};
}

// e^x, for |x| <= 4096.
template <Head head = Head::truncated>
VORN_INLINE Unscaled<double> exp_unscaled(double x) {
  const auto [steps, r] = reduce_by(ln2_by_128, x);
  const auto [hi, lo] = one_plus<head>(r.hi);
  return advance_by_128ths(steps, {hi, (r.lo + lo) + curvature(r.hi + r.lo)});
}

inline constexpr PowerSeries<double, 7> exp2_series = {
    0x1.62e42p-1,
    {0x1.fdf473de6af28p-22, 0x1.ebfbdff82c58fp-3, 0x1.c6b08d704a0c3p-5, 0x1.3b2ab6fba31d1p-7,
     0x1.5d87fe87ed439p-10, 0x1.4308cac59a345p-13, 0x1.0097a00cb0678p-16}};

// 2^x, for |x| <= 4096.
template <Head head>
VORN_INLINE Unscaled<double> exp2_unscaled(double x) {
  const auto [n, steps] = fp::round_by_shifter(x * 128);
  const double r = x - n * 0x1p-7;
  return advance_by_128ths(steps, power_of<head>(exp2_series, r, fp::split_by_clearing<32>(r)));
}

inline constexpr PowerSeries<double, 7> exp10_series = {
    0x1.26bb1p1,
    {0x1.776aaa2b05ba9p-20, 0x1.53524c73cea69p1, 0x1.0470591de2ca4p1, 0x1.2bd7609fd8b95p0,
     0x1.1429ffd1d41fep-1, 0x1.a7ed8d9d41e9cp-3, 0x1.16e4f25f8c2ccp-4}};

// 10^x, for |x| <= 2048.
VORN_INLINE Unscaled<double> exp10_unscaled(double x) {
  const auto [steps, r] = reduce_by<fp::round_to_place<-20, double>>(log10_2_by_128, x);
  return advance_by_128ths(steps, power_of<Head::truncated>(exp10_series, r.hi + r.lo, r));
}

}  // namespace vorn::explog
