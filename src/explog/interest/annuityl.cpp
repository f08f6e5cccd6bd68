// (1 - (1 + x)^-n) / x = -(e^w - 1) / x, where w = -n * ln(1 + x). The result has the sign of n.
//
// Numerator and quotient are pairs, computed under rounding to nearest with their exponents kept
// apart. The last sum and the scaling follow the caller's direction.
#include <vorn/exact.h>
#include <vorn/power.h>

#include <algorithm>

#include "exact/kernels.h"
#include "explog/exp/kernels.h"
#include "explog/interest/scaling.h"
#include "explog/interest/special_values.h"
#include "explog/interest/whole_powers.h"
#include "explog/log/kernels.h"

namespace vorn::explog::interest {
namespace {

using Pair = libm_k80_pair;
using Result = Unrounded<long double>;

constexpr long double saturation_limit = 0x1.62e42fefa39ef358p14L;  // ln 2^32768

// n * y. The leading product is exact, and the others are added from the smallest up.
VORN_INLINE Pair multiply(long double n, Pair y) {
  const auto [n_hi, n_lo] = fp::split_by_clearing<32>(n);
  const auto [y_hi, y_mid] = fp::split_by_clearing<32>(y.hi);
  const long double least = n_lo * y_mid + n * y.lo;
  const long double a = n_hi * y_mid;
  const long double b = n_lo * y_hi;
  return fp::fast_two_sum(n_hi * y_hi, fp::abs(a) < fp::abs(b) ? (least + a) + b : (least + b) + a);
}

// numerator * 2^exponent / x, as a product with the reciprocal.
Result divide(Pair numerator, int exponent, long double x) {
  int x_exponent = 0;
  const long double divisor = __libm_frexpl(x, &x_exponent);
  const long double inverse = 1 / divisor;
  const Pair unit = fp::two_product(divisor, inverse);
  const long double inverse_lo = ((1 - unit.hi) - unit.lo) * inverse;

  const auto [hi, error] = fp::two_product(numerator.hi, inverse);
  const long double lo = error + (numerator.hi * inverse_lo + numerator.lo * inverse);
  return {Result::scaled, {hi, lo}, exponent - x_exponent};
}

// -(w + w^2/2) / x, where w is perhaps too small to be formed. Its square, below 2^-80 of it, is
// far from moving a rounding to nearest, but it may decide a directed one: for a small x the
// quotient alone is n * (1 - x/2 + ...), the value n * (1 - (n + 1) * x/2 + ...), on the other
// side of n for n < -1. For |n| < 1 the sides agree, and the square, which may underflow, is left
// out; for |n| >= 1, x max(|n|, 1) is at least 2^-140 here or n is beyond 2^1000, and it is normal.
Result first_order(long double x, long double n, Pair log) {
  int n_exponent = 0;
  int log_exponent = 0;
  const long double n_significand = __libm_frexpl(n, &n_exponent);
  const long double log_hi = __libm_frexpl(log.hi, &log_exponent);
  const long double log_lo = __libm_internal_ldexpl(log.lo, -log_exponent);
  Result result = divide(multiply(n_significand, {log_hi, log_lo}), n_exponent + log_exponent, x);
  if (fp::magnitude_below<1.0L>(n)) return result;
  const long double half_w = -0.5L * n * log.hi;
  result.value.lo += result.value.hi * half_w;
  return result;
}

Result annuityl_by_logarithm(long double x, long double n) {
  const Pair rate = {x, 0};
  Pair log;
  __libm_log1pl_k80(&log, &rate);

  const Result saturated = {fp::sign_bit(x) == fp::sign_bit(n) ? Result::reciprocal
                                                               : Result::overflowing};
  const int size = fp::exponent(log.hi + log.lo) + fp::exponent(n);
  if (size >= 15) return saturated;
  if (size < -80) return first_order(x, n, log);

  // A subnormal logarithm would leave too little in its head.
  const Pair w =
      fp::is_subnormal(log.hi) ? multiply(-n * 0x1p-64, {log.hi * 0x1p64, 0}) : multiply(-n, log);
  if (!fp::magnitude_below<saturation_limit>(w.hi)) return saturated;
  // From w = -64 on the kernel's e^w - 1 is -1, and the value lies inside 1/x by e^w of it,
  // which only counts where 1/x is a number.
  if (w.hi <= -64 && is_power_of_two(x)) [[unlikely]]
    return {Result::reciprocal};
  Pair growth;
  const int exponent = __libm_expm1l_k80(&growth, &w);
  return divide(growth, exponent, -x);
}

// n * (1 - (n + 1) * x/2), for |x| < 2^-57 and |n| < 1. Lifted by 2^256, n * x cannot underflow.
long double annuityl_by_series(long double x, long double n) {
  if (fp::magnitude_below<0x1p-64L>(n) && fp::magnitude_below<0x1p-66L>(x))
    return fp::is_subnormal(n) ? beside_periods(x, n) : n;
  const long double lifted = n * 0x1p256;
  return (lifted - 0.5f * (lifted * x) * (1 + n)) * 0x1p-256;
}

long double scale(Pair value, int exponent) {
  const long double y = __libm_internal_ldexpl(fp::opaque(value.hi) + value.lo, exponent);

  // A subnormal result that keeps more than 52 bits would suffer from a second rounding. Its head
  // is cut so short that it scales exactly.
  if (!fp::is_subnormal(y) || fp::fields(y).significand >> 52 == 0) [[likely]]
    return y;
  using Format = fp::Format<long double>;
  const auto scaled = [exponent](long double part) {
    return __libm_internal_ldexpl(part, exponent);
  };
  return fp::scaled_once(value, fp::split<20>(value.hi).hi,
                         Format::min_exponent - Format::fraction_bits - exponent, scaled);
}

long double check_range(long double y, long double x, long double n) {
  if (fp::is_infinite(y)) return report(Error::annuity_overflow, y, x, n);
  if (fp::biased_exponent(y) != 0) return y;
  fp::raise_underflow<long double>();
  return report(Error::annuity_underflow, y, x, n);
}

}  // namespace

VORN_EXPORT long double annuityl(long double x, long double n) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(annuityl, x, n);
  if (!is_regular(x, n)) [[unlikely]]
    return annuity_rare(x, n);
  if (fp::magnitude_below<0x1p-57L>(x) && fp::magnitude_below<1.0L>(n))
    return check_range(annuityl_by_series(x, n), x, n);
  if (fp::abs(n) == 1) [[unlikely]]
    if (const long double y = one_period(x, n); y != 0) return y;
  if (!fp::magnitude_below<rate_beyond_two<long double>>(x)) [[unlikely]]
    if (const auto y = annuity_at_large_rate(x, n)) return *y;
  // Where x max(|n|, 1) < 2^-140 the growth lies beneath what the pairs resolve, and only the side
  // of n counts, which (n + 1) x gives; n = -1 is exact and taken above.
  if (fp::exponent(x) + std::max(fp::exponent(n), 0) < -140 && fp::magnitude_below<0x1p1000L>(n))
      [[unlikely]]
    return check_range(beside_periods(n < -1 ? -x : x, n), x, n);

  const auto [form, value, exponent] =
      fp::run_in<fp::Mode::x87_nearest, annuityl_by_logarithm>(x, n);
  if (form == Result::overflowing)
    return report(Error::annuity_overflow, fp::overflow<long double>(fp::sign_bit(n)), x, n);
  if (form == Result::reciprocal) return check_range(far_beyond_series(x), x, n);
  const long double y = scale(value, exponent);
  if (scaled_beyond_range(y, value, exponent)) return report(Error::annuity_overflow, y, x, n);
  return check_range(y, x, n);
}

}  // namespace vorn::explog::interest
