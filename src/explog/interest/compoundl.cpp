// (1 + x)^n = e^w, where w = n * ln(1 + x), by the extended kernels and under rounding to nearest.
// The last sum and the scaling follow the caller's direction.
#include <vorn/power.h>

#include "explog/exp/kernels.h"
#include "explog/interest/scaling.h"
#include "explog/interest/special_values.h"
#include "explog/interest/whole_powers.h"
#include "explog/log/kernels.h"

namespace vorn::explog::interest {
namespace {

using Pair = libm_k80_pair;

constexpr long double overflow_limit = 0x1.62e42fefa39ef358p13L;   // ln 2^16384
constexpr long double underflow_limit = 0x1.643bfcfe13c57554p13L;  // ln 2^16446

struct Outcome {
  enum Form : uint8_t { computed, next_to_one, out_of_range } form;
  Pair power = {};  // the result is (power.hi + power.lo) * 2^exponent
  int exponent = 0;
};

// n * y, where `rounded` is y.hi + y.lo. The leading product is exact.
VORN_INLINE Pair multiply(long double n, Pair y, long double rounded) {
  const long double y_short = fp::clear_low_bits<11>(rounded);
  const auto [y_hi, y_mid] = fp::split_by_clearing<32>(y_short);
  const long double y_lo = (y.hi - y_short) + y.lo;
  const auto [n_hi, n_lo] = fp::split_by_clearing<32>(n);
  const long double rest =
      (((y_lo * n_lo + y_lo * n_hi) + n_lo * y_mid) + y_mid * n_hi) + y_hi * n_lo;
  return fp::fast_two_sum(y_hi * n_hi, rest);
}

// The sum and the scaling follow the caller's direction.
long double scaled(Pair power, int k) {
  const long double sum = power.hi + power.lo;
  const long double once = scale_in_halves(sum, k);

  // A subnormal result that keeps most of its bits would suffer from a second rounding. Its head is
  // cut so short that it scales exactly.
  using Format = fp::Format<long double>;
  const int lost_bits = Format::min_exponent - (fp::exponent(sum) + k);
  if (lost_bits < 1 || lost_bits > 20 || fp::is_normal(once)) [[likely]]
    return once;
  const auto scaled = [k](long double part) { return scale_in_halves(part, k); };
  return fp::scaled_once(power, fp::split<33>(power.hi).hi,
                         Format::min_exponent - Format::fraction_bits - k, scaled);
}

// The pair is good to about 2^-71. A number of the format closer than that is taken for the power,
// so that an exact power such as 1.5^2 stays exact in every direction; but the largest finite
// number is no power of a number of the format, and beside it the direction decides between it and
// infinity. Nor is a number that a subnormal result cannot hold: the sum, rounded, would be rounded
// again.
VORN_INLINE Pair snapped(Pair power, int k) {
  using Format = fp::Format<long double>;
  const auto [sum, rest] = fp::fast_two_sum(power.hi, power.lo);
  const bool largest =
      fp::exponent(sum) + k == Format::max_exponent && fp::fields(sum).significand == ~uint64_t{0};
  const int lost_bits = Format::min_exponent - (fp::exponent(sum) + k);
  const bool held =
      lost_bits < 1 ||
      (lost_bits < Format::digits && fp::fields(sum).significand % (uint64_t{1} << lost_bits) == 0);
  if (fp::abs(rest) <= fp::abs(sum) * 0x1p-70f && held && !largest) return {sum, 0};
  return {sum, rest};
}

Outcome compoundl_to_nearest(long double x, long double n) {
  const Pair rate = {x, 0};
  Pair log;
  __libm_log1pl_k80(&log, &rate);
  const long double rounded_log = log.hi + log.lo;

  const int size = fp::exponent(rounded_log) + fp::exponent(n);
  if (size >= 15) return {Outcome::out_of_range};
  if (size < -75) return {Outcome::next_to_one};

  const Pair w = multiply(n, log, rounded_log);
  // At the limit itself the result may still round to the largest finite value.
  const bool in_range =
      fp::sign_bit(w.hi) ? fp::magnitude_below<underflow_limit>(w.hi) : w.hi <= overflow_limit;
  if (!in_range) return {Outcome::out_of_range};
  Pair power;
  const int k = fp::convert_rounding(__libm_expl_k80(&power, &w));
  return {Outcome::computed, snapped(power, k), k};
}

}  // namespace

VORN_EXPORT long double compoundl(long double x, long double n) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(compoundl, x, n);
  if (!is_regular(x, n)) [[unlikely]]
    return compound_rare(x, n);
  if (!fp::magnitude_below<rate_beyond_one<long double>>(x)) [[unlikely]]
    if (const auto y = compound_at_large_rate(x, n)) return *y;

  const auto [form, power, exponent] =
      fp::run_in<fp::Mode::x87_nearest, compoundl_to_nearest>(x, n);
  if (form == Outcome::next_to_one) return fp::opaque(1.0L) + 0x1p-100f;
  if (form == Outcome::out_of_range) {
    if (fp::sign_bit(x) == fp::sign_bit(n))
      return report(Error::compound_overflow, fp::overflow<long double>(), x, n);
    return report(Error::compound_underflow, fp::underflow<long double>(), x, n);
  }

  const long double y = scaled(power, exponent);
  if (fp::magnitude_in<fp::min_normal<long double>, fp::max_finite<long double>>(y)) [[likely]]
    return y;
  if (scaled_beyond_range(y, power, exponent)) return report(Error::compound_overflow, y, x, n);
  if (fp::is_normal(y)) return y;
  fp::raise_underflow<long double>();
  return report(Error::compound_underflow, y, x, n);
}

}  // namespace vorn::explog::interest
