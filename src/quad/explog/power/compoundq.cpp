// (1 + x)^n = e^(n * ln(1 + x)) in binary128: what one unit grows to in n periods at the rate x.
#include <vorn/quad_exp_log.h>

#include "quad/explog/power/exponential.h"
#include "quad/explog/power/interest.h"
#include "quad/explog/power/result.h"

namespace vorn::quad::power {
namespace {

// Whether the result is below 1.
VORN_INLINE bool shrinks(Quad x, Quad n) { return fp::sign_bit(x) != fp::sign_bit(n); }

// Where x <= -1, or x or n is zero, infinite or a NaN.
VORN_RARE Quad compound_rare(Quad x, Quad n) {
  if (fp::is_zero(n)) {
    signal_if_signalling(x);
    return one;
  }
  if (fp::is_nan(x) || fp::is_nan(n)) return larger_nan(x, n);
  if (fp::is_zero(x)) return one;

  if (at_most_minus_one(x)) {
    if (!is_unit(x)) return outside_domain(Error::compound_domain, x, n);
    if (fp::sign_bit(n) && fp::is_finite(n)) return pole_error(Error::compound_pole, false, x, n);
  } else if (fp::is_finite(x)) {
    fp::raise_inexact();
  }
  return shrinks(x, n) ? zero : infinity;
}

// One period at the largest finite rate. The error of the logarithm must not decide whether this
// overflows.
VORN_RARE Quad largest_rate_once(Rounding direction, Quad x, Quad n) {
  fp::raise_inexact();
  const Quad result = nudge_away(x, direction);
  return fp::is_finite(result) ? result : overflow_error(Error::compound_overflow, result, x, n);
}

VORN_RARE Quad compound_rare_range(Rounding direction, Quad x, Quad n) {
  if (shrinks(x, n))
    return underflow_error(Error::compound_underflow, underflowed(false, direction), x, n);
  return overflow_error(Error::compound_overflow, overflowed(false, direction), x, n);
}

// k where 1 + x = 2^k, for x other than zero; else 0. x is 2^k - 1 for k > 0, and
// -(2^-k - 1) * 2^k for k < 0.
VORN_INLINE int log2_of_base(Quad x) {
  const auto [odd, place] = odd_multiple(x);
  if (((odd + 1) & odd) != 0) return 0;
  const int width = 128 - leading_zeros(odd);
  if (fp::sign_bit(x)) return place == -width ? place : 0;
  return place == 0 ? width : 0;
}

// Whether (1 + x)^n is the subnormal number `value`. With n = m / 2^i in lowest terms, a rational
// power of the base is c^m, where c = b / 2^l is a rational root of the base and b is odd. A
// number of the format needs b = 1 if m < 0, and b^m of at most 112 bits if m > 0, where the base
// lies in [2^-113, 1) and a subnormal result needs m > 144: so b = 1 again. The base is then a
// power of two 2^k, and the result 2^(k n).
VORN_RARE bool is_exact_power(Quad x, Quad n, Quad value) {
  const int k = log2_of_base(x);
  const auto [value_odd, value_place] = odd_multiple(value);
  if (k == 0 || value_odd != 1 || (k < 0) == fp::sign_bit(n)) return false;
  // |k| * periods * 2^place = -value_place, where that is an integer
  const auto [periods, place] = odd_multiple(n);
  const uint128_t product = periods * static_cast<unsigned>(k < 0 ? -k : k);
  const auto target = static_cast<uint128_t>(-value_place);
  if (place >= 0) return product <= target && place < 16 && product << place == target;
  return -place < 128 && trailing_zeros(product) >= -place && product >> -place == target;
}

Quad compoundq(Rounding direction, Quad x, Quad n) {
  signal_subnormal_operands(x, n);
  if (!is_regular(x) || !is_regular(n) || at_most_minus_one(x)) [[unlikely]]
    return compound_rare(x, n);
  if (fp::bits(x) == Format::max_finite && fp::bits(n) == fp::bits(one)) [[unlikely]]
    return largest_rate_once(direction, x, n);

  const Growth growth = growth_of(x, n);
  if (growth.exponent >= out_of_range_exponent) [[unlikely]]
    return compound_rare_range(direction, x, n);
  if (growth.exponent < least_growth_exponent) [[unlikely]]
    return beside_one(shrinks(x, n), direction);

  const fp::Scaled<Pair> factor = exp_scaled(multiplied_out(growth, fp::sign_bit(n)));
  const auto is_exact = [&x, &n](Quad value) { return is_exact_power(x, n, value); };
  return check_range(round_and_signal(exact_sum(factor), direction, is_exact),
                     Error::compound_overflow, Error::compound_underflow, x, n);
}

}  // namespace

VORN_EXPORT Quad __libm___compoundq_ex(Quad x, Quad n) { return in_frame<compoundq>(x, n); }
VORN_ALIAS(__libm___compoundq_e7, __libm___compoundq_ex);

}  // namespace vorn::quad::power
