// x^y = e^(y * ln x), with ln x to about 83 bits and the exponential of expl.
//
// Small integer powers of short numbers are formed by repeated squaring instead, so that those that
// the format can hold are exact, and the exponents 1, -1, 1/2 and -1/2 have their own operations.
#include <vorn/power.h>

#include <algorithm>

#include "explog/exp/range.h"
#include "explog/exp/reductionl.h"
#include "explog/log/extended_schemes.h"
#include "explog/power/powl_tables.h"
#include "explog/power/special_cases.h"
#include "explog/slivers.h"

namespace vorn::explog {
namespace {

using Extended = fp::Format<long double>;

// The x87 takes an unnormal for a NaN.
VORN_INLINE bool is_number(const long double& x) {
  return fp::is_normal(x) || fp::biased_exponent(x) == 0 || fp::is_infinite(x);
}

// Unlike the narrower formats, this one reports neither 0^0 nor NaN^0.
VORN_RARE long double powl_rare_values(long double x, long double y) {
  const bool gives_one = fp::is_zero(y) || is_one(x);
  if (!is_number(x) || !is_number(y)) {
    const long double nan = fp::opaque(x * y);
    return gives_one ? 1 : nan;
  }
  return gives_one ? 1 : limiting_power(x, y);
}

VORN_RARE long double saturate(long double x, long double y, bool negative) {
  if (power_grows(x, y))
    return report(Error::pow_overflow, fp::overflow<long double>(negative), x, y);
  return report(Error::pow_underflow, fp::underflow<long double>(negative), x, y);
}

VORN_INLINE long double finish(long double result, const long double& x, const long double& y) {
  if (fp::biased_exponent(result) == 0) fp::raise_underflow<long double>();
  return checked_power(result, x, y);
}

// The general algorithm.

// A head of at most 31 bits, so that the product of two is exact.
VORN_INLINE libm_k80_pair shortened(long double x) { return fp::split_by_multiple<32>(x); }

// ln(1 + t) = t - t^2/2 + t^2 * q(t), where t is the rounded sum of `parts`.
VORN_INLINE libm_k80_pair log1p_of(long double t, libm_k80_pair parts) {
  static constexpr long double odd[] = {0x1.5555555555555556p-2L, 0x1.9999999999999c62p-3L,
                                        0x1.2492492472acc86ep-3L, 0x1.c71d7b87d10f64d8p-4L};
  static constexpr long double even[] = {-0.25L, -0x1.5555555555555b4ap-3L,
                                         -0x1.ffffffffa3b52eaap-4L, -0x1.999ac355fa3945a4p-4L};
  const long double cross = (t + parts.hi) * parts.lo;
  const long double square = parts.hi * parts.hi;
  const long double t2 = square + cross;
  const long double t2_hi = shortened(t2).hi;
  const long double t2_lo = (square - t2_hi) + cross;
  const auto [q_hi, q_lo] = shortened(t * fp::horner(t2, odd) + t2 * fp::horner(t2, even));

  const long double quadratic = t2_hi * -0.5f;
  const long double cubic = q_hi * t2_hi;
  const long double curve = quadratic + cubic;
  const auto [hi, error] = fp::fast_two_sum(parts.hi, curve);
  return {hi, error + parts.lo + cubic + (quadratic - curve) + q_hi * t2_lo + t2 * q_lo +
                  t2_lo * -0.5f};
}

// For a positive finite x.
VORN_INLINE libm_k80_pair ln_of(const long double& x) {
  if (is_near_one(x)) [[unlikely]]
    return log1p_of(x - 1, shortened(x - 1));

  const auto [e, row, terms] = reduce_extended<shortened>(x);
  const long double t = terms.hi + terms.lo;
  const long double t_hi = shortened(t).hi;
  const libm_k80_pair series = log1p_of(t, {t_hi, (terms.hi - t_hi) + terms.lo});

  constexpr double ln2_hi = 0x1.62e42fefa39ep-1;
  constexpr long double ln2_lo = 0x1.e6af278ece600fccp-50L;
  const auto& table = __libm_logl_table_256[row];
  const long double octaves = e;
  const auto leading = fp::fast_two_sum<long double>(octaves * ln2_hi, table.hi);
  const auto [hi, error] = fp::fast_two_sum(leading.hi, series.hi);
  return {hi,
          error + series.lo + leading.lo + (logl_third_parts[row] + table.lo) + octaves * ln2_lo};
}

// The product of the heads is exact.
VORN_INLINE libm_k80_pair times(libm_k80_pair log, long double y) {
  const long double log_hi = shortened(log.hi + log.lo).hi;
  const auto [y_hi, y_lo] = shortened(y);
  return {log_hi * y_hi, ((log.hi - log_hi) + log.lo) * y + y_lo * log_hi};
}

// e^p, where p is the rounded sum of `parts`.
VORN_INLINE Unscaled<long double> exp_of(long double p, libm_k80_pair parts) {
  const auto [n, steps] = fp::round_by_shifter(p * ln2_by_256.per_unit);
  const long double rough = parts.hi - n * ln2_by_256.hi;
  const long double excess = n * ln2_by_256.lo;
  const long double head = fp::round_to_place<-31>(rough - excess);
  return expl_unscaled({steps, {head, ((rough - head) - excess) + parts.lo}});
}

// e^p for a p that is close to 0, or so large that the result may leave the range.
[[gnu::noinline]] long double powl_rare_range(const long double& x, const long double& y,
                                              bool negative, long double p_hi, long double p_lo) {
  const long double p = p_hi + p_lo;
  const long double one = negative ? -1 : 1;
  if (fp::magnitude_below<0x1p-67L>(p)) return one + one * p;
  if (fp::magnitude_below<1.0L>(p)) {
    const long double curve = (p * 0x1.55555555556eeefp-3L + 0x1.0000000000155556p-1L) * p * p;
    return one + one * ((p_lo + curve) + p_hi);
  }
  if (!fp::magnitude_below<0x1p17L>(p)) return saturate(x, y, negative);

  // 2^m need not be a number of the format, so it is applied in two factors.
  const auto [power, m, steps] = exp_of(p, {p_hi, p_lo});
  const int outer = m < 0 ? -12288 : 12288;
  if (m - outer < Extended::min_exponent || m - outer > Extended::max_exponent)
    return saturate(x, y, negative);
  const auto scaled = [inner = one * fp::pow2<long double>(m - outer), outer](long double part) {
    return part * inner * fp::pow2<long double>(outer);
  };

  // A subnormal result that keeps 52 bits or more is rounded once, from a head that scales exactly.
  const long double sum = power.hi + power.lo;
  const long double once = scaled(sum);
  if (steps < lowest_long_subnormal || p >= ln_subnormal_limit || fp::is_normal(once))
    return finish(once, x, y);
  return finish(fp::scaled_once(power, fp::split_by_multiple<12>(sum).hi,
                                Extended::min_exponent - Extended::fraction_bits - m, scaled),
                x, y);
}

// Outside these limits y * ln x is negligible, or far out of range, for every x other than 1.
VORN_INLINE bool is_moderate(const long double& y) {
  return fp::magnitude_in<0x1p-8192L, 0x1p82L>(y);
}

// magnitude^y, negated if `negative`, for a moderate y.
VORN_INLINE long double powl_general(const long double& x, const long double& y,
                                     const long double& magnitude, bool negative) {
  const libm_k80_pair parts = times(ln_of(magnitude), y);
  const long double p = parts.hi + parts.lo;
  if (fp::abs(p) < 0x1p-20f || fp::abs(p) > 700.0f) [[unlikely]]
    return powl_rare_range(x, y, negative, parts.hi, parts.lo);

  const auto [power, m, steps] = exp_of(p, parts);
  return (power.hi + power.lo) * fp::negate_if(negative, fp::pow2<double>(m));
}

// Repeated squaring.

// Whether x is so short that a pair holds x^n.
VORN_INLINE bool is_short_for(const long double& x, unsigned n) {
  const int allowed_bits = std::max(static_cast<int>(96 / n) - 1, 1);
  return fp::fields(x).significand << allowed_bits == 0;
}

VORN_INLINE libm_k80_pair cut(long double x) { return fp::split_by_clearing<32>(x); }

// The heads have 32 bits.
VORN_INLINE libm_k80_pair product_of(libm_k80_pair a, libm_k80_pair b) {
  const auto [hi, lo] = cut(a.hi * b.hi);
  return {hi, (lo + a.lo * b.hi) + (a.hi + a.lo) * b.lo};
}

VORN_INLINE libm_k80_pair raised(long double m, unsigned n) {
  libm_k80_pair power = {1, 0};
  for (libm_k80_pair square = cut(m);; square = product_of(square, square)) {
    if (n % 2 != 0) power = product_of(square, power);
    n /= 2;
    if (n == 0) return power;
  }
}

// By a step of Newton's method. The residual is rounded beside 1, which can cost a quarter of an
// ulp.
VORN_INLINE libm_k80_pair reciprocal_of(libm_k80_pair a) {
  const long double sum = a.hi + a.lo;
  const long double quotient = 1 / sum;
  const auto [hi, lo] = cut(quotient);
  const long double residual = ((sum * lo + a.lo * hi) - 1) + a.hi * hi;
  return {hi, lo - residual * quotient};
}

VORN_INLINE bool is_in_range(int exponent) {
  return exponent <= Extended::max_exponent &&
         exponent >= Extended::min_exponent - Extended::fraction_bits;
}

// 2^exponent, which may be subnormal.
VORN_INLINE long double power_of_two(int exponent, bool negative) {
  const int lift = exponent < Extended::min_exponent ? extended_lift : 0;
  return fp::negate_if(negative, fp::pow2<long double>(exponent + lift)) * fp::pow2(-lift);
}

// power * scale, rounded once even if it is subnormal. A normal result scales exactly, and so does
// not underflow where the low part would.
VORN_INLINE long double scaled_power(libm_k80_pair power, long double scale) {
  const long double sum = (power.hi + power.lo) * scale;
  if (fp::biased_exponent(sum) != 0) return sum;
  const long double head = power.hi * scale;
  return head + scale * ((power.hi - head / scale) + power.lo);
}

// Which way to take.

[[gnu::noinline]] long double powl_of_magnitude(const long double& x, const long double& y,
                                                bool negative) {
  return powl_general(x, y, fp::abs(x), negative);
}

// For an integer y with 2 <= |y| < 2^16.
VORN_INLINE long double powl_integer(const long double& x, const long double& y, bool negative) {
  const int count = fp::convert_rounding(y);
  const unsigned n = count < 0 ? -count : count;
  if (!is_short_for(x, n)) return powl_of_magnitude(x, y, negative);

  const auto [normal, lift] = lifted_by<extended_lift>(x);
  const long double m = fp::with_exponent(normal, 0);
  const int exponent = (fp::exponent(normal) - lift) * count;
  if (!is_in_range(exponent)) {
    // The power of m may yet bring the result into the range.
    return is_one(m) ? saturate(x, y, negative) : powl_of_magnitude(x, y, negative);
  }

  const long double scale = power_of_two(exponent, negative);
  if (is_one(m)) return scale;
  const libm_k80_pair power = raised(m, n);
  return finish(scaled_power(count < 0 ? reciprocal_of(power) : power, scale), x, y);
}

// For |y| = 1 or 1/2.
VORN_INLINE long double powl_shortcut(const long double& x, const long double& y) {
  if (fp::exponent(y) < 0) return fp::sign_bit(y) ? __libm_invsqrtl(x) : fp::sqrt(x);
  if (!fp::sign_bit(y)) return x;
  const bool overflows = fp::abs(x) <= 0x1p-16384L;
  return overflows ? report(Error::pow_overflow, 1 / x, x, y) : 1 / x;
}

[[gnu::noinline]] long double powl_rare(const long double& x, const long double& y) {
  if (!is_number(x) || !is_number(y) || is_one(x) || is_special_power(x, y))
    return powl_rare_values(x, y);
  const Parity parity = parity_of(y);
  if (fp::sign_bit(x) && parity == Parity::fraction)
    return report<long double>(Error::pow_negative_to_fraction, fp::invalid(), x, y);

  const bool negative = fp::sign_bit(x) && parity == Parity::odd;
  const long double one = negative ? -1 : 1;
  if (is_one(fp::abs(x))) return one;
  if (fp::fraction(y) == 0 && fp::magnitude_in<0.5L, 2.0L>(y)) return powl_shortcut(x, y);
  if (!is_moderate(y)) {
    if (fp::exponent(y) > 0) return saturate(x, y, negative);
    return fp::opaque(one) + (power_grows(x, y) ? 0x1p-10000L : -0x1p-10000L);
  }

  if (parity != Parity::fraction && fp::magnitude_below<0x1p16L>(y))
    return powl_integer(x, y, negative);
  return powl_of_magnitude(x, y, negative);
}

// An exponent with any of its low 48 bits set is neither a small integer nor one half.
VORN_INLINE bool is_usual(const long double& x, const long double& y) {
  return fp::is_normal(x) && !fp::sign_bit(x) && !is_one(x) && fp::is_normal(y) && is_moderate(y) &&
         fp::fields(y).significand << 16 != 0;
}

}  // namespace

VORN_EXPORT long double __libm_powl_ex(long double x, long double y) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_powl_ex, x, y);
  if (!is_usual(x, y)) [[unlikely]]
    return powl_rare(x, y);
  return powl_general(x, y, x, false);
}

}  // namespace vorn::explog
