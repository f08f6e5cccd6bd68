// x^y = e^(y * ln x), with ln x to about 83 bits and the exponential of expl.
//
// Small integer powers of short numbers are formed by repeated squaring in integers instead, and
// rounded once, so that those that the format can hold are exact; the exponents 1, -1, 1/2 and -1/2
// have their own operations.
#include <vorn/power.h>

#include <algorithm>
#include <bit>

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

VORN_INLINE long double finish(long double result, const long double& x, const long double& y,
                               bool overflowed = false) {
  if (fp::biased_exponent(result) == 0) fp::raise_underflow<long double>();
  return checked_power(result, x, y, overflowed);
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
  const auto scaled = [inner = fp::pow2<long double>(m - outer), outer](long double part) {
    return part * inner * fp::pow2<long double>(outer);
  };

  // The sign comes first, so that the sum rounds in the caller's direction. A subnormal result that
  // keeps 52 bits or more is rounded once, from a head that scales exactly.
  const libm_k80_pair result = {fp::negate_if(negative, power.hi),
                                fp::negate_if(negative, power.lo)};
  const long double sum = result.hi + result.lo;
  const long double once = scaled(sum);
  // The factors are powers of two, so the last product is exact unless it leaves the range.
  if (m > 0) {
    const long double before = sum * fp::pow2<long double>(m - outer);
    return finish(once, x, y,
                  fp::abs(before) > fp::max_finite<long double> * fp::pow2<long double>(-outer));
  }
  if (steps < lowest_long_subnormal || p >= ln_subnormal_limit || fp::is_normal(once))
    return finish(once, x, y);
  return finish(fp::scaled_once(result, fp::split_by_multiple<12>(sum).hi,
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
  // The sign comes first, so that the sum rounds in the caller's direction.
  return (fp::negate_if(negative, power.hi) + fp::negate_if(negative, power.lo)) *
         fp::pow2<double>(m);
}

// Repeated squaring.
//
// A short x is odd * 2^place, so x^n = odd^n * 2^(n place) and x^-n = 2^(-n place) / odd^n. odd^n
// is formed exactly in integers, and so are the 64 leading digits of its reciprocal and what they
// leave over; the result is rounded once from those digits.

using Digits = uint128_t;

// The most digits that odd^n may have, so that the remainder of its reciprocal fits in a word.
constexpr unsigned widest_power = 120;

VORN_INLINE int width_of(Digits d) { return 128 - fp::leading_zeros(d); }

VORN_INLINE Digits integer_power(Digits base, unsigned n) {
  Digits power = 1;
  for (;; base *= base) {
    if (n % 2 != 0) power *= base;
    n /= 2;
    if (n == 0) return power;
  }
}

// What follows a number's 64 leading digits, against half of the last one's place.
enum class Tail : uint8_t { none, below_half, half, above_half };

VORN_INLINE Tail tail_of(Digits twice_rest, Digits place) {
  if (twice_rest == 0) return Tail::none;
  if (twice_rest == place) return Tail::half;
  return twice_rest < place ? Tail::below_half : Tail::above_half;
}

// (digits + tail) * 2^(exponent - 63), the leading digit at the top of `digits`.
struct Leading {
  uint64_t digits;
  Tail tail;
  int exponent;
};

// d * 2^(exponent - width + 1), for a d of `width` digits.
VORN_INLINE Leading leading_of(Digits d, int width, int exponent) {
  if (width <= 64) return {static_cast<uint64_t>(d) << (64 - width), Tail::none, exponent};
  const int rest_width = width - 64;
  const Digits place = Digits{1} << rest_width;
  return {static_cast<uint64_t>(d >> rest_width), tail_of((d & (place - 1)) << 1, place), exponent};
}

// 2^(exponent + width) / d, for a d of `width` digits, 2 <= width <= widest_power, that is no power
// of two: 2^(63 + width) / d = q + r / d with q of 64 digits and 0 < r < d. The x87 quotient of the
// leading digits lies within 3 units of q, and the remainder that it leaves, below 2^122 in
// magnitude, is exact in the lowest 128 bits of the products.
VORN_INLINE Leading reciprocal_of(Digits d, int width, int exponent) {
  const uint64_t top = width >= 64 ? static_cast<uint64_t>(d >> (width - 64))
                                   : static_cast<uint64_t>(d) << (64 - width);
  const long double estimate = 1 / fp::from_fields(Extended::bias, top);  // in [1/2, 1]
  const auto [significand, sign_exponent] = fp::fields(estimate);
  Digits q = Digits{significand} << (sign_exponent - Extended::bias + 1);
  auto remainder = static_cast<int128_t>(fp::shift_left(Digits{1}, 63 + width) - q * d);
  const auto divisor = static_cast<int128_t>(d);
  for (; remainder < 0; remainder += divisor) --q;
  for (; remainder >= divisor; remainder -= divisor) ++q;
  return {static_cast<uint64_t>(q), tail_of(static_cast<Digits>(remainder) << 1, d), exponent};
}

// +-value rounded once in the caller's direction, into the subnormals too, with inexact raised if
// that changes it; one that rounds beyond the largest finite value overflows.
VORN_INLINE long double rounded(const Leading& value, bool negative) {
  const int dropped = std::clamp(Extended::min_exponent - value.exponent, 0, 65);
  uint64_t kept = value.digits;
  bool half = value.tail == Tail::half || value.tail == Tail::above_half;
  bool beyond = value.tail == Tail::below_half || value.tail == Tail::above_half;
  if (dropped > 0) {
    const uint64_t lost = dropped <= 64 ? value.digits << (64 - dropped) : 0;
    kept = fp::shift_right(value.digits, dropped);
    beyond = half || beyond || lost << 1 != 0 || dropped > 64;
    half = lost >> 63 != 0;
  }
  // The smallest normal number, 2^-16382, has the leading digit of the subnormals' last place.
  int biased = dropped > 0 ? 0 : value.exponent + Extended::bias;
  if (half || beyond) {
    fp::raise_inexact<long double>();
    const fp::Rounding direction = fp::x87::rounding();
    if (direction == fp::Rounding::nearest)
      kept += half && (beyond || kept % 2 != 0);
    else if (direction != fp::Rounding::toward_zero)
      kept += negative == (direction == fp::Rounding::downward);
    if (dropped > 0) biased = static_cast<int>(kept >> 63);
    if (kept == 0 && dropped == 0) {
      kept = uint64_t{1} << 63;
      if (++biased == Extended::special_exponent) return fp::overflow<long double>(negative);
    }
  }
  return fp::from_fields(static_cast<uint16_t>((negative ? 0x8000 : 0) | biased), kept);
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
  const auto [significand, last_place] = fp::integer_significand(x);
  const int zeros = std::countr_zero(significand);
  const uint64_t odd = significand >> zeros;
  const int scale = (last_place + zeros) * count;
  if (odd == 1) {
    if (scale < Extended::min_subnormal_exponent || scale > Extended::max_exponent)
      return saturate(x, y, negative);
    return rounded({uint64_t{1} << 63, Tail::none, scale}, negative);
  }
  if (static_cast<unsigned>(std::bit_width(odd)) * n > widest_power)
    return powl_of_magnitude(x, y, negative);

  const Digits power = integer_power(odd, n);
  const int width = width_of(power);
  const Leading result = count > 0 ? leading_of(power, width, width - 1 + scale)
                                   : reciprocal_of(power, width, scale - width);
  if (result.exponent > Extended::max_exponent) return saturate(x, y, negative);
  return finish(rounded(result, negative), x, y);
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
  // The integer powers of a power of two are exact above. Its other powers come from the
  // logarithm, whose errors a directed rounding could carry past a value that is a power of two.
  // The direction plays no part there: rounding to nearest gives that power, with the flags and
  // the reports that callers see there.
  if ((fp::fraction(x) == 0 || fp::is_subnormal(x)) && is_binary_power(x, y))
    return fp::call_in<fp::Mode::nearest>(powl_of_magnitude, x, y, negative);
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
