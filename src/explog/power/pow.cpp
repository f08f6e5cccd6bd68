// x^y = 2^(y * log2 x), with the same bits on every processor. (pow_e7.cpp and pow_l9.cpp hold the
// other variants, which are other algorithms.)
//
// Three table stages leave |v| < 2^-20 (see reduction.h), and log2 x follows to about 75 bits. Its
// product with y is k + j/128 + z, and the result 2^k * 2^(j/128) * 2^z.
#include <vorn/power.h>

#include "explog/exp/by64ths.h"
#include "explog/exp/exp2_tables.h"
#include "explog/power/pow_tables.h"
#include "explog/power/special_cases.h"

namespace vorn::explog {
namespace {

using Double = fp::Format<double>;

struct Logarithm {
  double hi;
  double lo;
  double rough;  // hi, before the rounding errors of the stages are taken out of it
};

VORN_INLINE Logarithm log2_of(Lifted<double> x) {
  const auto [e, m, r, product, first, second, third] =
      reduce_in_stages<38, 31>(x.magnitude, pow_stage1, pow_stage2, pow_stage3);
  const double table_hi = ((first.hi + second.hi) + (e - x.lift)) + third.hi;  // exact
  const double table_lo = (first.lo + second.lo) + third.lo;

  const auto [m_hi, m_lo] = cut_in_half(m);
  const auto [r_hi, r_lo] = cut_in_half(r);
  const double excess = (((product - r_hi * m_hi) - m_hi * r_lo) - r_hi * m_lo) - m_lo * r_lo;

  const double rough_v = product - short_log2_e;
  const auto [rough, sum_error] = fp::fast_two_sum(table_hi, rough_v);
  const double hi = rough - excess;
  const double errors = sum_error - (excess - (rough - hi));

  const auto& [p1, p2, p3, p4] = short_log2_series;
  const double v = rough_v - excess;
  const double v2 = v * v;
  const double series = (p3 * v + p4 * v2) * v2 + (p1 * v + p2 * v2);
  return {hi, series + (table_lo + errors), rough};
}

// root * 2^z - root.hi
VORN_INLINE double growth(fp::Pair<double> root, double z) {
  const auto& [c1, c2, c3, c4, c5] = exp2_taylor_cut;
  const double z2 = z * z;
  return (((z2 * root.hi) * (z2 * (c4 + c5 * z)) + root.lo) + (z2 * (c2 + c3 * z)) * root.hi) +
         (c1 * z) * root.hi;
}

VORN_INLINE fp::Pair<double> root_of_two(int steps) {
  const auto& [fraction, tail] = exp2_steps_by_128ths[steps & 127];
  return {head_times_pow2(fraction, 0), tail};
}

// The sign goes on before the rounding, so that the caller's direction picks the value.
VORN_RARE double saturate(double x, double y, bool negative) {
  if (!power_grows(x, y)) return report(Error::pow_underflow, fp::underflow(negative), x, y);
  return report(Error::pow_overflow, fp::overflow(negative), x, y);
}

// 2^(steps/128 + z) times 2^inner over 2^(steps >> 7), as a head cut short of its 2 - inner
// lowest bits, so that it scales exactly, and the rest.
fp::Pair<double> split_power(int steps, int inner, double z) {
  const fp::Pair<double> root = root_of_two(steps);
  const double scaled_root = root.hi * fp::pow2(inner);
  const double rest = growth({scaled_root, root.lo * fp::pow2(inner)}, z);

  const int dropped = 2 - inner;
  const uint64_t kept = dropped >= -32 && dropped < 32 ? ~uint64_t{0} << (dropped & 31) : 0;
  const auto shorten = [kept](double value) { return fp::from_bits(fp::bits(value) & kept); };
  const double short_root = shorten(scaled_root);
  const double head = shorten(short_root + rest);
  return {head, (rest + (short_root - head)) + (scaled_root - short_root)};
}

// y * log2 x = steps / 128 + z.
struct Exponent {
  int steps;
  double z;
};

VORN_INLINE Exponent exponent_of(double y, const Logarithm& log) {
  const auto [y_hi, y_lo] = cut_in_half(y);
  const auto [log_hi, log_lo] = cut_in_half(log.hi);
  const auto [steps, rounded, rest] = in_steps<128>(y_hi * log_hi);
  return {steps, rest + (((y_hi * log_lo + log_hi * y_lo) + log_lo * y_lo) + y * log.lo)};
}

Exponent exponent_of_power(double x, double y) { return exponent_of(y, log2_of(lifted_by<64>(x))); }

// 2^(steps/128 + z) near the ends of the range. The last factor of 2^k is applied to a head so
// short that it scales exactly, and apart from it to the rest, so a subnormal is rounded once.
[[gnu::noinline]] double pow_rare_range(double x, double y, bool negative, Exponent power) {
  // In a directed rounding the logarithm's roundings add up to some 2^-65 of it, enough to carry a
  // value within 2^-55 of 2^1024 or of 2^-1022 to the other side, where only the flags tell which
  // side it took. So there the exponent is formed again to nearest.
  const bool directed = fp::is_directed<fp::Probe::mxcsr>();
  if (directed) power = fp::call_in<fp::Mode::sse_nearest>(exponent_of_power, x, y);
  const auto [steps, z] = power;
  if (steps >= 2048 * 128 || steps <= -2044 * 128) return saturate(x, y, negative);

  // Above 2^1023 the pair is formed to nearest too, and only its sum rounds in the caller's
  // direction. Below, its roundings follow the caller's, which the last one into the subnormals
  // does not undo: the tail alone can hold the whole value there.
  const bool large = steps > 0;
  const int inner = (steps >> 7) - (large ? Double::max_exponent + 1 : Double::min_exponent);
  const auto [head, tail] = directed && large
                                ? fp::call_in<fp::Mode::sse_nearest>(split_power, steps, inner, z)
                                : split_power(steps, inner, z);

  const double outer = fp::negate_if(negative, large ? 0x1p1023 : 0x1p-1022);
  const double result = inner >= 0 ? (tail + head) * outer : tail * outer + head * outer;
  // The doubling is exact below 2^1023, and overflows from there on in every direction.
  if (large) return checked_power(result + result, x, y, !fp::magnitude_below<0x1p1023>(result));
  // The last roundings may be exact where the earlier ones were not.
  if (fp::biased_exponent(result) == 0) fp::raise_underflow();
  return checked_power(result, x, y);
}

// Whether the exponents alone show that y * log2 x is neither negligible nor far out of range. The
// rough logarithm of a neighbour of 1 can round to zero, and then shows nothing.
VORN_INLINE bool is_plainly_moderate(double rough_log, double y) {
  const int size = fp::exponent(rough_log) + fp::exponent(y);
  return size >= -56 && size <= 11 && !fp::is_zero(rough_log);
}

// |x|^y, negated if `negative`, for a finite y.
VORN_INLINE double pow_finite(double x, double y, Lifted<double> base, bool negative) {
  const Logarithm log = log2_of(base);
  if (!is_plainly_moderate(log.rough, y)) [[unlikely]] {
    // Then |y log2 x| >= 2^12, and the product itself might overflow.
    const int size = fp::exponent(log.hi) + fp::exponent(y);
    if (size >= 12) return saturate(x, y, negative);
    // The product is below 2^(size + 2), and formed only where it cannot underflow.
    if (size <= -58) return fp::negate_if(negative, 1.0);
    const double product = y * log.hi;
    if (fp::magnitude_below<0x1p-56>(product)) return fp::negate_if(negative, 1.0);
    if (!fp::magnitude_below<0x1p12>(product)) return saturate(x, y, negative);
  }

  const auto [steps, z] = exponent_of(y, log);
  if (steps <= -964 * 128 || steps >= Double::max_exponent * 128) [[unlikely]]
    return pow_rare_range(x, y, negative, {steps, z});

  const fp::Pair<double> root = root_of_two(steps);
  return (growth(root, z) + root.hi) * fp::negate_if(negative, fp::pow2(steps >> 7));
}

[[gnu::noinline]] double pow_rare(double x, double y) {
  if (is_special_power(x, y)) return pow_rare_values(x, y);
  const Parity parity = fp::sign_bit(x) ? parity_of(y) : Parity::even;
  if (parity == Parity::fraction)
    return report(Error::pow_negative_to_fraction, marked_invalid<double>(), x, y);

  const bool negative = parity == Parity::odd;
  if (fp::is_subnormal(x) && y >= 2) return saturate(x, y, negative);
  return pow_finite(x, y, lifted_by<64>(x), negative);
}

}  // namespace

VORN_EXPORT double __libm_pow_ex(double x, double y) {
  if (!is_positive_normal(x) || !fp::is_finite(y)) [[unlikely]]
    return pow_rare(x, y);
  return pow_finite(x, y, {x, 0}, false);
}
VORN_ALIAS(__bwr_pow, __libm_pow_ex);

}  // namespace vorn::explog
