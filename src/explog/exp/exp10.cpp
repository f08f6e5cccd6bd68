// 10^x = 2^m * 2^(j/k) * 10^r, where x = (km + j) * log10(2)/k + r, for k = 128 or 64.
//
// With 128 steps, 2^(j/128) * 10^r is formed as a pair and rounded. With 64, the method is that of
// exp, with the polynomial of another base.
#include <vorn/exp_log.h>

#include "explog/exp/by64ths.h"
#include "explog/exp/exact_powers.h"
#include "explog/exp/range.h"
#include "explog/exp/reduction.h"

namespace vorn::explog {
namespace {

// By pairs, in the caller's rounding direction.

constexpr double overflow_limit = 0x1.34413509f79ffp8;   // log10 2^1024
constexpr double underflow_limit = 0x1.439b746e36b53p8;  // log10 2^1075

// The pair's sum with its `count` lowest bits moved to the tail.
template <int count>
VORN_INLINE fp::Pair<double> with_short_head(fp::Pair<double> value) {
  const double head = fp::short_head<fp::Cut::sum_clearing, count>(value);
  return {head, (value.hi - head) + value.lo};
}

// A subnormal result of more than 32 bits is rounded once: the head scales exactly.
VORN_RARE double exp10_by_pairs_rare(double x) {
  if (!in_range<underflow_limit, overflow_limit>(x)) return exp_rare_range(exp10_errors, x);
  const auto [value, m, steps] = exp10_unscaled(x);
  if (steps >= lowest_safely_normal_steps)
    return scale_in_two(value.hi + value.lo, m, fp::sign_bit(x));

  const auto [head, tail] = with_short_head<32>(value);
  double y = scale_in_two(head + tail, m, true);
  if (fp::is_normal(y)) return y;
  if (fp::high_word(y) != 0) y = scale_in_two(head, m, true) + scale_in_two(tail, m, true);
  fp::raise_underflow();
  return report(Error::exp10_underflow, y, x);
}

// Reports only an overflow, and rounds a subnormal result twice.
VORN_RARE double exp10_by_pairs_rare_silently(double x) {
  if (!in_range<underflow_limit, overflow_limit>(x))
    return fp::is_finite(x) && !fp::sign_bit(x) ? report(Error::exp10_overflow, saturated(x), x)
                                                : saturated(x);
  const auto [value, m, steps] = exp10_unscaled(x);
  if (steps >= lowest_safely_normal_steps)
    return scale_in_two(value.hi + value.lo, m, fp::sign_bit(x));

  const auto [head, tail] = with_short_head<12>(value);
  const double y = scale_in_two(head + tail, m, true);
  if (!fp::is_normal(y)) fp::raise_underflow();
  return y;
}

template <auto rare>
VORN_INLINE double exp10_by_pairs(double x) {
  if (!fp::magnitude_in<0x1p-57, 307.0>(x)) [[unlikely]]
    return fp::magnitude_below<0x1p-57>(x) ? 1 + x : rare(x);
  if (const int n = small_integer<last_exact_decade<double>>(x); n > 0)
    return powers_of_ten<double>[n];

  const auto [value, m, steps] = exp10_unscaled(x);
  return (value.hi + value.lo) * fp::pow2(m);
}

// By 64 steps, always rounding to nearest.

constexpr Step<double> log10_2_by_64 = {0x1.a934f0979a371p7, 0x1.34413509ep-8,
                                        0x1.79fef311f12b3p-44};

template <auto reconstruct>
VORN_INLINE auto exp10_by_64ths(double x) {
  const auto [steps, parts] = reduce_by(log10_2_by_64, x);
  const auto& [fraction, excess] = exp_steps[steps & 63];

  // 10^r - 1
  constexpr double c1 = 0x1.26bb1bbb55516p1;
  constexpr double c2 = 0x1.53524c73cd328p1;
  constexpr double c3 = 0x1.0470591daeb1ep1;
  constexpr double c4 = 0x1.2bd77b1487d5p0;
  constexpr double c5 = 0x1.142b5d38ee238p-1;
  const double r = parts.hi;
  const double r2 = r * r;
  const double p = ((c1 * r + excess) + r2 * r2 * (c4 + c5 * r)) + r2 * (c2 + c3 * r);
  return reconstruct(steps >> 6, fraction, p);
}

VORN_INLINE double one_plus(double x) { return 1 + x; }
VORN_INLINE Halves exp10_halves(double x) { return exp10_by_64ths<halves_of>(x); }

// Beside overflow and underflow only the last product rounds in the caller's direction, so that an
// overflow gives the largest finite value where that direction asks for it, and an underflow the
// smallest subnormal.
VORN_RARE double exp10_rare(double x) {
  if (fp::magnitude_below<0x1p-56>(x)) return fp::in_nearest<one_plus, fp::Probe::mxcsr>(x);
  if (!fp::magnitude_below<336.0>(x)) return exp_rare_range(exp10_errors, x);
  const Halves halves = fp::in_nearest<exp10_halves, fp::Probe::mxcsr>(x);
  return checked(exp10_errors, joined(halves), x);
}

}  // namespace

VORN_EXPORT double __libm_exp10_ex(double x) { return exp10_by_pairs<exp10_by_pairs_rare>(x); }
VORN_EXPORT double __bwr_exp10(double x) { return exp10_by_pairs<exp10_by_pairs_rare_silently>(x); }

VORN_EXPORT double __libm_exp10_e7(double x) {
  if (!fp::magnitude_in<0x1p-56, 269.0>(x)) [[unlikely]]  // within it, m >= lowest_plain_m
    return exp10_rare(x);
  return fp::in_nearest<exp10_by_64ths<grow>>(x);
}

}  // namespace vorn::explog
