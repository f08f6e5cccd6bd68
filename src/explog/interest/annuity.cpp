// (1 - (1 + x)^-n) / x = (1 - 2^y) / x, where y = -n * log2(1 + x). The result has the sign of n.
//
// Numerator and quotient are pairs, computed under rounding to nearest with their exponents kept
// apart. The last sum and the scaling follow the caller's direction.
#include <vorn/power.h>

#include <algorithm>
#include <bit>

#include "explog/interest/base2.h"
#include "explog/interest/scaling.h"
#include "explog/interest/special_values.h"
#include "explog/interest/whole_powers.h"

namespace vorn::explog::interest {
namespace {

using Result = Unrounded<double>;

// ln2 with a head of 26 bits and of 27.
constexpr DoublePair ln2_26 = {0x1.62e42f8p-1, 0x1.be8e7bcd5e4f2p-27};
constexpr DoublePair ln2_27 = {0x1.62e42fcp-1, 0x1.7d1cf79abc9e4p-28};

// The significand, 1 <= |value| < 2, and the exponent.
using Decomposed = fp::Scaled<double>;

VORN_INLINE Decomposed decompose(double x) {
  const int lift = fp::is_subnormal(x) ? 64 : 0;
  const double normal = x * fp::pow2(lift);
  return {fp::with_exponent(normal, 0), fp::exponent(normal) - lift};
}

// numerator * 2^exponent / x. The head of the quotient has 26 bits.
VORN_INLINE Result divide(DoublePair numerator, int exponent, double x) {
  const auto [divisor, x_exponent] = decompose(x);
  const auto [divisor_hi, divisor_lo] = fp::split_by_clearing<26>(divisor);
  const double inverse = 1 / divisor;
  const double hi = fp::clear_low_bits<27>(numerator.hi * inverse);
  const double remainder = ((numerator.hi - divisor_hi * hi) - divisor_lo * hi) + numerator.lo;
  return {Result::scaled, {hi, remainder * inverse}, exponent - x_exponent};
}

// 2^y - 1 for |y| < 2^-7.
VORN_INLINE DoublePair exp2m1_small(DoublePair y) {
  const auto [y_hi, y_rest] = fp::split_by_clearing<27>(y.hi);
  const double slope_lo = fp::horner(y.hi, exp2_series) * y.hi + ln2_27.lo;
  return {y_hi * ln2_27.hi, y_hi * slope_lo + (y.lo + y_rest) * (slope_lo + ln2_27.hi)};
}

// 2^y - 1 for 2^-7 <= |y| < 64. Up to 8 bits cancel, so the power is carried to about 68.
VORN_INLINE DoublePair exp2m1_moderate(DoublePair y) {
  const auto [m, step, r_rough] = reduce_exp2(y.hi);
  const auto [r, r_error] = fp::fast_two_sum(r_rough, y.lo);
  const auto [r_hi, r_rest] = fp::split_by_clearing<27>(r);

  // 2^r = 1 + linear + p, and `head` is 1 + linear to 26 bits.
  const double linear = r_hi * ln2_26.hi;
  const double p =
      (fp::horner(r, exp2_series) * r + ln2_26.lo) * r + (r_rest + r_error) * ln2_26.hi;
  const double head = fp::clear_low_bits<27>(1 + linear);

  const auto [step_hi, step_rest] = fp::split_by_clearing<26>(step.hi);
  const double step_lo = step_rest + step.lo;
  const double tail =
      ((p * (step_hi + step_lo) + step_lo * linear) + step_lo) + (linear - (head - 1)) * step_hi;

  const double scale = fp::pow2(m);
  const DoublePair rough = fp::two_sum(head * step_hi * scale, -1.0);
  const DoublePair fine = fp::two_sum(rough.hi, tail * scale);
  return {fine.hi, rough.lo + fine.lo};
}

// -y * ln2 / x * (1 + y * ln2 / 2), for a y * 2^exponent below 2^-56, where the cube does not
// count. The square's term, up to 2^-57.5 of the value, reaches some hundredths of an ulp; below
// 2^-1000 it does not, and is left out before it could underflow.
VORN_INLINE Result first_order(DoublePair y, int exponent, double x) {
  Result result = divide(y, exponent, -x);
  const auto [hi, lo] = result.value;
  const double half_growth =
      fp::exponent(y.hi) + exponent < -1000 ? 0 : y.hi * fp::pow2(exponent) * (ln2.hi * 0.5);
  result.value = {hi * ln2_27.hi, lo * ln2.hi + hi * (ln2_27.lo + ln2.hi * half_growth)};
  return result;
}

// (1 - 2^y)/x for y <= -64, which lies inside q = 1/x by 2^y of it: where q lies on or just beyond
// a number z, by less than 2^y of it, the value lies inside z and rounds as just inside z does;
// else it lies between the same numbers as q and rounds as q does. With x = m * 2^e, z = d * 2^-e
// for d = 1/m rounded to nearest, and the remainder s = 1 - d * m is exact and equals (q - z)/q.
// Where s < 0 the number inside q lies at least half a place from it. A non-zero s is at least
// 2^-105, so 2^y counts only above that. A subnormal q has fewer places: where z is not one of
// them, the next number inside q lies more than a place away.
Result beyond_series(double x, double y) {
  const auto [m, e] = decompose(x);
  const double d = 1 / m;
  const auto [p, p_error] = fp::two_product(d, m);
  const double s = (1 - p) - p_error;
  const Result reciprocal = {Result::reciprocal};
  if (s < 0 || !fp::magnitude_below<0x1p-63>(s)) return reciprocal;

  const int lost = std::max(e - 1021, 0);  // of d's places, where q is subnormal
  if ((fp::bits(d) & ((uint64_t{1} << lost) - 1)) != 0) return reciprocal;
  const Result inside = {Result::inside, {d * fp::pow2(lost - e) * fp::pow2(-lost), 0}};
  if (s == 0) return inside;
  if (y < -110) return reciprocal;
  const Power power = exp2_of_pair({y, 0});
  return s < power.value.hi * fp::pow2(power.exponent) ? inside : reciprocal;
}

Result annuity_by_logarithm(double x, double n) {
  const Logarithm log = log2_1p(x);
  const auto [n_significand, n_exponent] = decompose(n);
  const DoublePair product = multiply(-n_significand, log.value);
  const DoublePair unscaled = fp::fast_two_sum(product.hi, product.lo);
  const int exponent = n_exponent + log.exponent;

  const int size = fp::exponent(unscaled.hi) + exponent;  // floor(log2 |y|)
  if (size < -56) {
    if (fp::magnitude_below<0x1p-55>(x)) return {Result::scaled, {n_significand, 0}, n_exponent};
    return first_order(unscaled, exponent, x);
  }
  if (size >= 6 && fp::sign_bit(unscaled.hi))
    return beyond_series(x, size > 10 ? -2048.0 : unscaled.hi * fp::pow2(exponent));
  if (size >= 12) return {Result::overflowing};  // below 2^2048 a large x can bring 2^y back

  const DoublePair y = {unscaled.hi * fp::pow2(exponent), unscaled.lo * fp::pow2(exponent)};
  if (size < 6) return divide(size < -7 ? exp2m1_small(y) : exp2m1_moderate(y), 0, -x);
  // At x = 1 and -1/2, where x and 1 + x = 2^k are both powers of two, whole periods make the
  // value 2^y/-x less 1/-x for y = -n k, just inside a power of two by 2^-y of it, which no error
  // of the power may cross.
  if (x == 1 || x == -0.5) {
    const int k = x == 1 ? 1 : -1;
    // The power of two is -2^whole/x, which is at most the largest finite one.
    if (const double whole = -(n * k); is_whole_power(n, k) && whole - fp::exponent(x) <= 1023)
      return {Result::inside, {-fp::pow2(static_cast<int>(whole)) / x, 0}};
    if (is_annuity_at_range_end(x, n)) return {Result::range_end};
  }
  const Power power = exp2_of_pair(y);  // the 1 lies below its precision
  return divide(fp::fast_two_sum(power.value.hi, power.value.lo), power.exponent, -x);
}

// t - t^2 * x/2 with t = n * ln(1 + x)/x, for |x| < 2^-8 and |n * x| < 2^-34.
double annuity_by_series(double x, double n) {
  constexpr double c[] = {-0x1.5555555555555p-2, 0.25, -0x1.999999999999ap-3, 0x1.5555555555555p-3,
                          -0x1.2492492492492p-3, 0.125};
  const DoublePair leading = fp::fast_two_difference(1.0, x * 0.5);
  const DoublePair factor = {leading.hi, leading.lo - fp::horner(x, c) * x * x};

  // Here t^2 * x/2 is t * n * x/2 to well within an ulp, up to 2^-57 of t, or some hundredths of
  // an ulp; below 2^-1000 of t it does not count, and n * x is not formed, lest it underflow.
  const int size = fp::exponent(x) + fp::exponent(n);
  if (size < -57) {
    const auto [significand, exponent] = decompose(n);
    const double drift = size < -1000 ? 0 : n * x * 0.5;
    const DoublePair less_drift = {factor.hi, factor.lo - drift};
    return scale_sum(multiply<27>(significand, less_drift), exponent);
  }
  const DoublePair product = multiply<27>(n, factor);
  const DoublePair t = fp::fast_two_sum(product.hi, product.lo);
  return t.hi + (t.lo - 0.5 * t.hi * t.hi * x);
}

double finish(const Result& result, double x, double n) {
  if (result.form == Result::inside) return just_inside(result.value.hi);
  if (result.form == Result::range_end) return annuity_at_range_end(x, n);
  if (result.form == Result::reciprocal) {
    const double y = 1 / fp::opaque(x);
    if (fp::is_subnormal(y)) fp::raise_underflow();
    return y;
  }
  if (result.form == Result::overflowing)
    return report(Error::annuity_overflow, fp::overflow(fp::sign_bit(n)), x, n);

  // Beyond these exponents the outcome is the same.
  const int exponent = std::clamp(result.exponent, -1500, 1500);
  const double y = scale_sum<double>({fp::opaque(result.value.hi), result.value.lo}, exponent);
  const bool far_too_large = fp::exponent(result.value.hi) + exponent > 1024;
  if (far_too_large || scaled_beyond_range(y, result.value, exponent))
    return report(Error::annuity_overflow, y, x, n);
  return fp::is_zero(y) ? report(Error::annuity_underflow, y, x, n) : y;
}

// Whether |y| > 1024 by the exponents alone, for |x| >= 1/2.
VORN_INLINE bool is_saturated(double x, double n) {
  const unsigned halvings = fp::sign_bit(x) ? -fp::exponent(1 + x) : 1;
  return fp::exponent(n) + static_cast<int>(std::bit_width(halvings)) > 11;
}

// Whether the result is far below the smallest subnormal, for x >= 1.
VORN_INLINE bool vanishes(double x, double n) {
  return fp::magnitude_below<0x1p-58>(n) &&
         fp::exponent(n) + log2_1p_exponent_bound(x) - fp::exponent(x) <= -1080;
}

// Whether the result is n to working precision, for |x| < 2^-8.
VORN_INLINE bool is_interest_negligible(double x, double n) {
  const int size = fp::exponent(x) + fp::exponent(n);
  if (fp::magnitude_below<0x1p-70>(x)) return size <= -54;
  return fp::magnitude_below<0x1p-56>(x) && size < -56;
}

}  // namespace

VORN_EXPORT double __libm_annuity_ex(double x, double n) {
  if (!is_regular(x, n)) [[unlikely]]
    return annuity_rare(x, n);

  if (fp::magnitude_below<0x1p-8>(x)) {
    if (is_interest_negligible(x, n)) {
      if (!fp::is_subnormal(n)) return n;
      const double y = beside_periods(x, n);
      return fp::is_zero(y) ? report(Error::annuity_underflow, y, x, n) : y;
    }
    if (!fp::magnitude_below<0x1p-70>(x) && fp::exponent(x) + fp::exponent(n) < -35) {
      // Below the normal range the series' last scaling is its one rounding, which is taken in
      // the caller's direction: to nearest it would give n where the value lies below the least
      // subnormal, and zero where it lies above half of it.
      const double nearest = fp::in_nearest<annuity_by_series>(x, n);
      const double y = fp::is_normal(nearest) ? nearest : annuity_by_series(x, n);
      return fp::is_zero(y) ? report(Error::annuity_underflow, y, x, n) : y;
    }
  } else if (!fp::magnitude_below<0.5>(x) && is_saturated(x, n)) {
    if (fp::sign_bit(x) == fp::sign_bit(n)) return far_beyond_series(x);
    return report(Error::annuity_overflow, fp::overflow(fp::sign_bit(n)), x, n);
  } else if (x >= 1 && vanishes(x, n)) {
    // Zero, or the smallest subnormal where the caller rounds away from zero.
    const double y = fp::underflow(fp::sign_bit(n));
    return fp::is_zero(y) ? report(Error::annuity_underflow, y, x, n) : y;
  }
  if (fp::magnitude_bits(n) == fp::magnitude_bits(1.0)) [[unlikely]]
    if (const double y = one_period(x, n); y != 0) return y;
  if (!fp::magnitude_below<rate_beyond_two<double>>(x)) [[unlikely]]
    if (const auto y = annuity_at_large_rate(x, n)) return *y;
  return finish(fp::in_nearest<annuity_by_logarithm>(x, n), x, n);
}
VORN_ALIAS(__bwr_annuity, __libm_annuity_ex);

}  // namespace vorn::explog::interest
