// x^y = 2^(y * log2 x), from the processor's reciprocal estimate and one table:
//
//   log2 x = e + log2(c/r) + log2(1 + t/c),  for x = 2^e * m and t = m * r - c.
//
// c = 185/128 is close to log2 e, and r is c/m rounded to 10 bits. The product with y is
// k + j/256 + z, and the result 2^k * 2^(j/256) * 2^z. The larger y is, the more care goes into it.
// Within 2^-18 of 1 the logarithm is only just good enough: the error can reach 4.5 ulps there.
#include <vorn/power.h>

#include <algorithm>

#include "explog/log/reduction.h"
#include "explog/power/pow_e7_tables.h"
#include "explog/power/reduction.h"
#include "explog/power/special_cases.h"

namespace vorn::explog {
namespace {

constexpr float c = 0x1.72p0f;

// log2(1 + t/c) - t, by Taylor's series.
constexpr double a1 = -0x1.dabe1161bb241p-10;
constexpr double a2 = -0x1.619b6b3841d2ap-2;
constexpr double a3 = 0x1.4635e486ececcp-3;
constexpr double a4 = -0x1.528db9f95985ap-4;
constexpr double a5 = 0x1.76c9bac8349bbp-5;
constexpr double a6 = -0x1.b0301ee241472p-6;
constexpr double a7 = 0x1.004f2518775e3p-6;
constexpr double a8 = -0x1.365786dc96112p-7;

VORN_INLINE bool is_beside_one(double x) { return fp::magnitude_in<0x1.fp-1, 0x1.1p0>(x); }

struct Reduction {
  int e;
  int e_size;  // |log2 x| <= 2^(e_size + 1)
  fp::Pair<double> table;
  fp::Pair<double> t;
};

// The head of m gives up a bit for each that e needs, so e + table.hi + t.hi is exact and short.
VORN_INLINE Reduction reduce(Lifted<double> x) {
  const int e = fp::exponent(x.magnitude) - x.lift;
  const int e_size = std::bit_width(static_cast<unsigned>(e < 0 ? -e : e) + 1) - 1;
  const auto [r, row] = grid_point<9, c>(x.magnitude);

  // Beside 1 the head is rounded, or head and tail would cancel.
  const double m = significand(x.magnitude);
  const uint64_t rounding = uint64_t{is_beside_one(x.magnitude)} << 31;
  const double m_hi = fp::from_bits((fp::bits(m) + rounding) & ~uint64_t{0} << (32 + e_size));
  return {e, e_size, pow_log2_grid[row], {m_hi * r - c, (m - m_hi) * r}};
}

// The terms of degree 1, 2, 5 and 6, plus the others; `low` joins the sum on the way.
VORN_INLINE double series(double t, double c1, double c2, double c3, double low) {
  const double t2 = t * t;
  const double t3 = t * t2;
  const double t4 = t2 * t2;
  return ((c1 + c2 * t) * t + ((a5 + a6 * t) * t) * t4) +
         (((c3 + a4 * t) * t3 + low) + ((a7 + a8 * t) * t3) * t4);
}

VORN_INLINE fp::Pair<double> log2_of(const Reduction& x) {
  return {(x.t.hi + x.table.hi) + x.e, series(x.t.lo + x.t.hi, a1, a2, a3, x.t.lo + x.table.lo)};
}

// The same with short heads of a1 and a2, whose terms are added by compensated summation.
VORN_INLINE fp::Pair<double> refined_log2_of(const Reduction& x) {
  constexpr fp::Pair<double> linear = {-0x1.dabe1p-10, -0x1.61bb2412055ccp-34};
  constexpr fp::Pair<double> quadratic = {-0x1.61ap-2, 0x1.2531ef8b5787dp-16};
  constexpr double cubic = 0x1.4635e486ececbp-3;
  const auto [t_hi, t_lo] = x.t;
  const double t = t_lo + t_hi;

  const auto first = fp::fast_two_sum(x.e + x.table.hi, t_hi + linear.hi * t_hi);
  const auto second = fp::fast_two_sum(first.hi, quadratic.hi * t_hi * t_hi);
  double head = second.hi;
  double errors = quadratic.hi * t_lo * (t_hi + t) + (second.lo + first.lo);
  for (const double term : {t_lo, linear.hi * t_lo, x.table.lo}) {
    const auto [sum, error] = fp::fast_two_sum(head, term);
    head = sum;
    errors += error;
  }
  return {head, series(t, linear.lo, quadratic.lo, cubic, errors)};
}

// scale * 2^(j/256 + z), where hi is the table's head times the scale.
VORN_INLINE fp::Pair<double> scaled_exp2(double scale, int steps, double z) {
  const auto& [c1, c2, c3, c4, c5] = exp2_taylor;
  const auto& root = pow_256th_roots[steps & 255];
  const double hi = root.hi * scale;
  const double z2 = z * z;
  return {hi, (((z2 * z2) * (c4 + c5 * z)) * hi + ((c1 * z) * hi + root.lo * scale)) +
                  (z2 * (c2 + c3 * z)) * hi};
}

VORN_RARE double saturate(double x, double y, bool negative) {
  if (!fp::is_finite(y)) return pow_rare_values(x, y);
  if (power_grows(x, y)) return report(Error::pow_overflow, fp::overflow(negative), x, y);
  return report(Error::pow_underflow, fp::underflow(negative), x, y);
}

// Which of the two factors of 2^k carries the sign of the result. A directed rounding can tell.
enum class SignOn : uint8_t { inner, outer };

// 2^(y * log) = (hi + lo) * outer, where outer = +-2^(k - k/2), unless the exponent lies beyond.
struct WidePower {
  bool beyond;
  int k;
  double outer;
  fp::Pair<double> value;
};

// For a product of the heads that is exact.
template <SignOn sign_on>
VORN_INLINE WidePower wide_power(double y, bool negative, fp::Pair<double> y_parts,
                                 fp::Pair<double> log) {
  const auto [log_hi, log_lo] = cut_in_half(log.hi);
  const auto [steps, rounded, rest] = in_steps<256>(y_parts.hi * log_hi);
  const double z = (y * (log_lo + log.lo) + y_parts.lo * log_hi) + rest;
  if (!fp::magnitude_below<1152.0>(rounded))
    return {.beyond = true, .k = 0, .outer = 0, .value = {0, 0}};

  const int k = steps >> 8;
  const double inner = fp::negate_if(negative && sign_on == SignOn::inner, fp::pow2(k >> 1));
  const double outer = fp::negate_if(negative && sign_on == SignOn::outer, fp::pow2(k - (k >> 1)));
  return {.beyond = false, .k = k, .outer = outer, .value = scaled_exp2(inner, steps, z)};
}

// The power rounded once from its pair, anywhere in the range.
VORN_INLINE double pow_wide(double x, double y, bool negative, const WidePower& power) {
  if (power.beyond) return saturate(x, y, negative);
  const int k = power.k;
  const double outer = power.outer;
  const auto [hi, lo] = power.value;
  const double sum = lo + hi;
  const double result = fp::opaque(sum * outer);
  // The product by a power of two is exact unless it leaves the range.
  if (fp::biased_exponent(result) != 0)
    return checked_power(result, x, y,
                         k > 0 && fp::abs(sum) > fp::max_finite<double> / fp::abs(outer));

  // A subnormal is formed again from a head that scales exactly, so that it is rounded once. Its
  // terms can cancel to -0 downward, so the sign is set again. Its last rounding may be exact where
  // the earlier ones were not, so underflow is raised here.
  fp::raise_underflow();
  const int dropped = std::max(32, fp::Format<double>::min_exponent - k);
  const auto signed_as_power = [negative](double v) { return fp::negate_if(negative, fp::abs(v)); };
  if (dropped > fp::Format<double>::fraction_bits)
    return report(Error::pow_underflow, signed_as_power(result), x, y);
  const int place = fp::exponent(hi) - fp::Format<double>::fraction_bits + dropped;
  const double head = fp::cut_to_place(hi, place);
  const auto scaled = [outer](double part) { return part * outer; };
  return report(Error::pow_underflow,
                signed_as_power(fp::scaled_once({hi, lo}, head, place, scaled)), x, y);
}

// In a directed rounding the logarithm's roundings add up to some 2^-64 of it, enough to carry a
// value within 2^-54 of 2^1024 or of 2^-1022 to the other side, where only the flags tell which
// side it took. So there the pair is formed again to nearest, and only its sum and its scaling
// round in the caller's direction.
WidePower refined_power(double y, bool negative, Lifted<double> base) {
  const fp::Pair<double> log = refined_log2_of(reduce(base));
  return wide_power<SignOn::outer>(y, negative, fp::split_by_clearing<32>(y), log);
}

WidePower general_power(double y, bool negative, Lifted<double> base) {
  const fp::Pair<double> log = log2_of(reduce(base));
  return wide_power<SignOn::inner>(y, negative, cut_in_half(y), fp::fast_two_sum(log.hi, log.lo));
}

// For an x beside 1 and |y| >= 2^12.
[[gnu::noinline]] double pow_refined(double x, double y, bool negative) {
  const Lifted<double> base = {fp::abs(x), 0};
  const fp::Pair<double> log = refined_log2_of(reduce(base));
  if (fp::exponent(y) + fp::exponent(log.hi) >= 13) return saturate(x, y, negative);
  if (fp::is_directed<fp::Probe::mxcsr>())
    return pow_wide(x, y, negative,
                    fp::call_in<fp::Mode::sse_nearest>(refined_power, y, negative, base));
  return pow_wide(x, y, negative,
                  wide_power<SignOn::outer>(y, negative, fp::split_by_clearing<32>(y), log));
}

// |y * log2 x| is below 2^(size + 2).
[[gnu::noinline]] double pow_rare_range(double x, double y, bool negative, int size,
                                        fp::Pair<double> log, Lifted<double> base) {
  if (size < -55) return 1;
  if (size < 0) return 1 + (log.hi * y + y * log.lo) * exp2_taylor[0];
  if (size >= 16) return saturate(x, y, negative);
  if (fp::is_directed<fp::Probe::mxcsr>())
    return pow_wide(x, y, negative,
                    fp::call_in<fp::Mode::sse_nearest>(general_power, y, negative, base));
  return pow_wide(
      x, y, negative,
      wide_power<SignOn::inner>(y, negative, cut_in_half(y), fp::fast_two_sum(log.hi, log.lo)));
}

// |x|^y, negated if `negative`, for an x that is not beside 1.
VORN_INLINE double pow_general(double x, double y, Lifted<double> base, bool negative) {
  const Reduction reduced = reduce(base);
  const fp::Pair<double> log = log2_of(reduced);
  const int size = reduced.e_size + fp::exponent(y);
  if (size < -31 || size > 7) [[unlikely]]
    return pow_rare_range(x, y, negative, size, log, base);

  const auto [y_hi, y_lo] = fp::split_by_clearing<35>(y);
  const auto [steps, rounded, rest] = in_steps<256>(y_hi * log.hi);
  const double z = y * log.lo + (rest + y_lo * log.hi);
  const auto [hi, lo] = scaled_exp2(fp::negate_if(negative, fp::pow2(steps >> 8)), steps, z);
  return lo + hi;
}

[[gnu::noinline]] double pow_general_out_of_line(double x, double y, Lifted<double> base,
                                                 bool negative) {
  return pow_general(x, y, base, negative);
}

// |x|^y, negated if `negative`.
VORN_INLINE double pow_of_magnitude(double x, double y, Lifted<double> base, bool negative) {
  if (is_beside_one(x)) [[unlikely]] {
    if (is_one(base.magnitude)) return fp::negate_if(negative, 1.0);
    if (!fp::magnitude_below<0x1p12>(y)) return pow_refined(x, y, negative);
  }
  // A power is formed with rounding errors, which a directed rounding could carry past a value
  // that is a power of two. The direction plays no part there: rounding to nearest gives that
  // power, with the flags and the reports that callers see there. Such a power raises inexact
  // anyway, so the direction is learnt by arithmetic, and only a directed one is changed.
  if (fp::fraction(base.magnitude) == 0 && is_binary_power(x, y) && fp::is_directed()) [[unlikely]]
    return fp::call_in<fp::Mode::sse_nearest>(pow_general_out_of_line, x, y, base, negative);
  return pow_general(x, y, base, negative);
}

// As parity_of, but a fraction above 1 raises inexact.
VORN_INLINE Parity parity_by_rounding(double y) {
  if (!fp::magnitude_in<1.0, 0x1p51>(y)) return parity_of(y);
  const auto [rounded, integer] = fp::round_by_shifter(y);
  if (rounded != y) return Parity::fraction;
  return integer % 2 != 0 ? Parity::odd : Parity::even;
}

[[gnu::noinline]] double pow_rare(double x, double y) {
  if (is_special_power(x, y)) return pow_rare_values<double, parity_by_rounding>(x, y);
  const Parity parity = fp::sign_bit(x) ? parity_by_rounding(y) : Parity::even;
  if (parity == Parity::fraction)
    return report(Error::pow_negative_to_fraction, fp::invalid(), x, y);
  return pow_of_magnitude(x, y, lifted_by<128>(x), parity == Parity::odd);
}

}  // namespace

VORN_EXPORT double __libm_pow_e7(double x, double y) {
  if (!is_positive_normal(x)) [[unlikely]]
    return pow_rare(x, y);
  return pow_of_magnitude(x, y, {x, 0}, false);
}

}  // namespace vorn::explog
