// e^x - 1. Near 0 it is a polynomial. Elsewhere e^x = 2^m * 2^(j/k) * e^r, for k = 128 or 64, is
// formed as an exact leading product and a small rest, so that taking 1 away loses nothing.
//
// All three algorithms work in the caller's rounding direction.
#include <vorn/exp_log.h>

#include "explog/exp/by64ths.h"
#include "explog/exp/expm1_tables.h"
#include "explog/exp/range.h"
#include "explog/exp/reduction.h"
#include "explog/slivers.h"

namespace vorn::explog {
namespace {

// By the pairs of reduction.h.

constexpr double overflow_limit = 0x1.62e42fefa39fp9;  // ln 2^1024
constexpr double saturation = 0x1.3687a9f1af2b2p5;     // ln 2^56
constexpr double exact_difference_end = 0x1.2388ep5;   // below it e^x < 2^53
constexpr double one_negligible = 0x1.419edp5;         // ln 2^58

VORN_INLINE fp::Pair<double> exp_as_pair(double x) {
  const auto [value, m, steps] = exp_unscaled(x);
  return {value.hi * fp::pow2(m), value.lo * fp::pow2(m)};
}

VORN_RARE double expm1_by_pairs_rare(double x) {
  if (!in_range<saturation, overflow_limit>(x)) {
    if (fp::is_nan(x)) return x + x;
    if (fp::is_infinite(x)) return fp::sign_bit(x) ? -1 : x;
    if (fp::sign_bit(x)) return all_but_minus_one<double>();
    return report(Error::expm1_overflow, fp::overflow(), x);
  }
  if (x < one_negligible) {
    const auto [hi, lo] = exp_as_pair(x);
    return (lo - 1) + hi;
  }
  const auto [value, m, steps] = exp_unscaled(x);
  return scale_in_two(value.hi + value.lo, m, false);
}

VORN_INLINE double expm1_by_pairs(double x) {
  if (fp::magnitude_in<0x1p-8, exact_difference_end>(x)) [[likely]] {
    const auto [hi, lo] = minus_one(exp_as_pair(x));
    return lo + hi;
  }
  if (!fp::magnitude_below<1.0>(x)) return expm1_by_pairs_rare(x);
  if (!fp::magnitude_below<0x1p-57>(x)) return x + curvature(x);
  return raised(x);
}

// By 64 steps whose heads have 30 bits.

// Taylor's coefficients.
constexpr double c3 = 0x1.5555555555555p-3;
constexpr double c4 = 0x1.5555555555555p-5;
constexpr double c6 = 0x1.6c16c16c16c17p-10;

// For |x| < 1/16: x * w, where w = (e^x - 1) / x. The product of their heads is exact.
VORN_INLINE double expm1_by_series(double x) {
  constexpr double c5 = 0x1.1111111111111p-7;
  constexpr double c7 = 0x1.a01a01a01a01ap-13;
  constexpr double c8 = 0x1.a01c516a10f0bp-16;
  constexpr double c9 = 0x1.71de3a556c734p-19;
  const double x2 = x * x;
  const double x3 = x * x2;
  const double w_head = fp::clear_low_bits<27>(1 + 0.5 * x);
  const double linear_tail = 0.5 * x + (1 - w_head);
  const double w_tail =
      (x3 * fp::horner(x, c4, c5, c6) + (linear_tail + x3 * x3 * fp::horner(x, c7, c8, c9))) +
      c3 * x2;
  const auto [x_head, x_tail] = fp::split_by_clearing<26>(x);
  return (x_tail * w_head + x * w_tail) + x_head * w_head;
}

// e^x = 2^(steps/64) * (1 + r + low_terms + high_terms)
struct Expansion {
  int32_t steps;
  double r;
  double low_terms;
  double high_terms;
};

VORN_INLINE Expansion expand(double x) {
  constexpr double c5 = 0x1.11111750679e6p-7;
  const auto [steps, parts] = reduce_by(ln2_by_64, x);
  const double r = parts.hi;
  const double r2 = r * r;
  const double r4 = r2 * r2;
  return {steps, r, r2 * (0.5 + c3 * r), r4 * (c4 + c5 * r) + c6 * r2 * r4};
}

// 2^m * 2^(j/64), with j from the count of steps.
VORN_INLINE fp::Pair<double> short_scale(int32_t steps, int m) {
  const auto& [fraction, tail] = expm1_steps[steps & 63];
  return {head_times_pow2(fraction, m), tail * fp::pow2(m)};
}

// Near overflow the 1 does not count, and the x87 has the range for the rest.
VORN_INLINE double exp_on_x87(Expansion e) {
  const int m = e.steps >> 6;
  const auto [head, tail] = short_scale(e.steps, m >> 1);
  const long double scale = static_cast<long double>(head) + tail;
  const long double p = e.low_terms + (static_cast<long double>(e.r) + e.high_terms);
  return static_cast<double>((p * scale + scale) * fp::pow2(m - (m >> 1)));
}

VORN_RARE double expm1_near_overflow(double x) {
  const double y = fp::run_in<fp::Mode::extended, exp_on_x87>(expand(x));
  return fp::at_overflow(y) ? report(Error::expm1_overflow, y, x) : y;
}

VORN_INLINE double expm1_by_64ths(double x) {
  const Expansion e = expand(x);
  const int m = e.steps >> 6;
  if (m >= fp::Format<double>::max_exponent) [[unlikely]]
    return expm1_near_overflow(x);

  // e^r = head + tail, with a head of 15 bits.
  const double head = fp::clear_low_bits<38>(1 + e.r);
  const double tail = (e.high_terms + e.low_terms) + (e.r + (1 - head));
  const auto scale = short_scale(e.steps, m);
  const double product = head * scale.hi;
  const double rest = tail * (scale.hi + scale.lo);
  if (!fp::magnitude_below<0x1.1p51>(scale.hi)) [[unlikely]]
    return (rest + (scale.lo * head - (product < 0x1p64 ? 1 : 0))) + product;

  // The product of 45 bits can give up the 1 exactly, unless it is small: then that comes last.
  const double early_one = m >= -7;
  return ((rest + scale.lo * head) + (product - early_one)) - (1 - early_one);
}

[[gnu::noinline]] double expm1_rare(double x) {
  constexpr double lowest_plain = 0x1.35d6e94bcf511p+9;  // where m falls below lowest_plain_m
  if (fp::magnitude_below<0x1p-54>(x)) {
    if (!fp::is_subnormal(x)) return raised(x);
    return report(Error::expm1_underflow, raised(x), x);
  }
  if (fp::magnitude_below<1.0>(x)) return expm1_by_series(x);
  if (in_range<lowest_plain, 1024.0>(x)) return expm1_by_64ths(x);
  if (fp::is_nan(x)) return x + x;
  if (fp::is_infinite(x)) return fp::sign_bit(x) ? -1 : x;
  if (fp::sign_bit(x)) return all_but_minus_one<double>();
  return report(Error::expm1_overflow, fp::overflow(), x);
}

// By the table of exp, with fused operations that recover the leading terms' rounding errors.

// (e^r - 1 - r) / r^2
VORN_INLINE double fused_tail(double r) {
  constexpr double low[] = {0.5, 0x1.55555555547d4p-3};
  constexpr double high[] = {0x1.5555555554714p-5, 0x1.111123cf154b8p-7, 0x1.6c16da694ff15p-10};
  return fp::fma(fp::horner<MulAdd::fused>(r, high), r * r, fp::horner<MulAdd::fused>(r, low));
}

// scale - 1 exactly, for a positive scale. The larger term is chosen without a branch.
VORN_INLINE fp::Pair<double> exactly_less_one(double scale) {
  const bool below_one = fp::bits(scale) < fp::bits(1.0);
  const uint64_t exchange = -uint64_t{below_one} & (fp::bits(scale) ^ fp::bits(-1.0));
  const double larger = fp::from_bits(fp::bits(scale) ^ exchange);
  const double smaller = fp::from_bits(fp::bits(-1.0) ^ exchange);
  const double difference = scale - 1;
  return {difference, (larger - difference) + smaller};
}

VORN_INLINE double expm1_fused(double x) {
  const double shifted = fp::fma(x, ln2_by_64.per_unit, biased_shifter);
  const double n = shifted - biased_shifter;
  const double rough = fp::fma(n, -ln2_by_64.hi, x);
  const double r = fp::fma(n, -ln2_by_64.lo, rough);
  const double r_lo = fp::fma(n, -ln2_by_64.lo, rough - r);
  const auto& [fraction, excess] = exp_steps[fp::bits(shifted) % 64];

  // e^x - 1 = (scale - 1) + scale * r + scale * rest
  const double scale = scale_of(fp::bits(shifted) >> 6, fraction);
  const double rest = fp::fma(r * r, fused_tail(r), fp::fma(excess, r, r_lo + excess));
  const auto [base, base_error] = exactly_less_one(scale);
  const double sum = fp::fma(scale, r, base);
  const double sum_error = fp::fma(scale, r, -(sum - base));
  return sum + (fp::fma(scale, rest, base_error) + sum_error);
}

}  // namespace

VORN_EXPORT double __libm_expm1_ex(double x) { return expm1_by_pairs(x); }
VORN_ALIAS(__bwr_expm1, __libm_expm1_ex);

VORN_EXPORT double __libm_expm1_e7(double x) {
  if (!fp::magnitude_in<0x1p-4, 512.0>(x)) [[unlikely]]
    return expm1_rare(x);
  return expm1_by_64ths(x);
}

VORN_EXPORT VORN_AVX double __libm_expm1_l9(double x) {
  if (fp::magnitude_in<0x1.6p-8, 640.0>(x)) [[likely]]
    return expm1_fused(x);
  if (fp::magnitude_below<0x1p-55>(x)) return __libm_expm1_e7(x);  // which reports a subnormal
  if (fp::magnitude_below<1.0>(x)) return fp::fma(fused_tail(x), x * x, x);
  return fp::sign_bit(x) && fp::is_finite(x) ? all_but_minus_one<double>() : __libm_expm1_e7(x);
}

}  // namespace vorn::explog
