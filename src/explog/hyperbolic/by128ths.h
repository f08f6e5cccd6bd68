// The hyperbolic functions in double to 62 bits, on the pairs of exp/reduction.h.
//
// The odd and the even part of one polynomial give both e^r and e^-r. Each has a short head, whose
// product with the table's head is exact, so that e^y - e^-y may cancel five bits without harm.
#pragma once

#include "explog/exp/reduction.h"
#include "explog/hyperbolic/range.h"

namespace vorn::explog::hyperbolic::by128ths {

inline constexpr double tiny = 0x1p-57;
inline constexpr double sinh_series_end = 0x1.47ae1p-6;  // about 0.02
inline constexpr double cosh_series_end = 0x1.47ae1p-7;
inline constexpr double falling_negligible = 0x1.6dfb5p4;      // ln 2^33
inline constexpr double overflow_limit = 0x1.633ce8fb9f87ep9;  // ln 2^1025

// x * (1 + x) would round twice, and upward land two units above x.
VORN_INLINE double sinh_of_tiny(double x) {
  return fp::is_normal(x) ? nudged_outward<100>(x) : underflowing_outward(x);
}

// sinh x - x, for |x| < sinh_series_end.
VORN_INLINE double sinh_excess(double x) {
  constexpr double c[] = {0x1.5555555555555p-3, 0x1.11111111111c1p-7, 0x1.a01a01940cd88p-13,
                          0x1.71e39b9ff12fp-19};
  return series(x * x, c) * x;
}

// cosh x - 1, for |x| < cosh_series_end.
VORN_INLINE double cosh_excess(double x) {
  constexpr double c[] = {0.5, 0x1.555555554a6cfp-5, 0x1.6c1716a3d464ep-10};
  return series(x * x, c);
}

// 1 - r as a head of at most 22 bits and the rest.
template <Head head>
VORN_INLINE fp::Pair<double> one_minus(fp::Pair<double> r) {
  const double hi = head == Head::truncated ? fp::clear_low_bits<32>(1 - r.hi)
                                            : (-0x1.fffffffep31 - r.hi) + 0x1p32;
  return {hi, -((r.hi + (hi - 1)) + r.lo)};
}

// e^y and e^-y, for 0 < y < falling_negligible.
template <Head head>
VORN_INLINE UnscaledExponentials<double> exponentials(double y) {
  const auto [steps, parts] = reduce_by(ln2_by_128, y);
  const double r = parts.hi + parts.lo;
  const double r2 = r * r;
  const double odd = fp::horner_strided<0, 2>(r2, exp_tail) * r2 * r;
  const double even = (fp::horner_strided<1, 2>(r2, exp_tail) * r2 + 0.5) * r2;

  const auto [m, j] = split_steps<128>(steps);
  const auto up = one_plus<head>(parts.hi);
  const auto down = one_minus<head>(parts);
  return {{times_128th_root(j, {up.hi, ((up.lo + parts.lo) + odd) + even}),
           times_128th_root(-j, {down.hi, (down.lo - odd) + even})},
          m};
}

// e^y / 2, for falling_negligible <= y < overflow_limit.
VORN_INLINE double half_exp(double y) {
  const auto [value, m, steps] = exp_unscaled<Head::rounded>(y);
  return scale_in_two(rounded(value), m - 1, false);
}

}  // namespace vorn::explog::hyperbolic::by128ths
