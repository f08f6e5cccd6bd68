// (1 + x)^n = e^(n * ln(1 + x)) in binary128: what one unit grows to in n periods at the rate x.
#include <vorn/quad_exp_log.h>

#include <optional>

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

// w = n k where 1 + x = 2^k and that is an integer, so that the power is 2^w exactly; else
// nothing. In the range of the growth |n k| < 2^16 / ln 2, so that an integer n k has an odd part
// below 2^23 and a short place: the product and its shift stay far inside 64 bits.
VORN_RARE std::optional<int64_t> whole_doublings(Quad x, Quad n) {
  const int k = log2_of_base(x);
  if (k == 0) return std::nullopt;
  const auto [periods, place] = odd_multiple(n);
  const auto size = static_cast<unsigned>(k < 0 ? -k : k);
  if (place < -trailing_zeros(size)) return std::nullopt;
  const auto product = static_cast<int64_t>(periods * size);
  const int64_t magnitude = place >= 0 ? product << place : product >> -place;
  return (k < 0) == fp::sign_bit(n) ? magnitude : -magnitude;
}

// 2^w, rounded once: with inexact, as where the power is computed, and with underflow and the
// reports where it lies beyond the range.
VORN_RARE Quad whole_power_of_two(Rounding direction, int64_t w, Quad x, Quad n) {
  fp::raise_inexact();
  const Wide power = {false, static_cast<int>(w), uint128_t{1} << 127};
  return check_range(round_and_signal(power, direction), Error::compound_overflow,
                     Error::compound_underflow, x, n);
}

// At a rate x = 2^j from 2^116 on, with n j an integer w and |n| below 2^-116 of x, the power
// (1 + x)^n = 2^w (1 + 1/x)^n lies beside 2^w by about n/x of it, far inside its place: above for
// n > 0, below for n < 0, where a last bit of a wide significand stands for it. Else nothing. A w
// beyond the range is one from |n| = 2^20 on, and the value lies beyond it too.
VORN_RARE std::optional<Quad> beside_power_of_two_rate(Rounding direction, Quad x, Quad n) {
  constexpr int least_place = Format::digits + 3;
  const auto [odd, j] = odd_multiple(x);
  if (odd != 1 || fp::exponent(n) + least_place > j) return std::nullopt;
  const auto [periods, place] = odd_multiple(n);
  if (place < -trailing_zeros(static_cast<unsigned>(j))) return std::nullopt;
  if (fp::exponent(n) >= 20) return compound_rare_range(direction, x, n);
  const auto product = static_cast<int64_t>(periods * static_cast<unsigned>(j));
  const int64_t magnitude = place >= 0 ? product << place : product >> -place;
  const int64_t w = fp::sign_bit(n) ? -magnitude : magnitude;
  if (w > Format::max_exponent || w < Format::min_subnormal_exponent - 1)
    return compound_rare_range(direction, x, n);
  const Wide power = fp::sign_bit(n) ? Wide{false, static_cast<int>(w) - 1, ~uint128_t{0}}
                                     : Wide{false, static_cast<int>(w), (uint128_t{1} << 127) | 1};
  return check_range(round_and_signal(power, direction, never_exact_when_tiny),
                     Error::compound_overflow, Error::compound_underflow, x, n);
}

Quad compoundq(Rounding direction, Quad x, Quad n) {
  signal_subnormal_operands(x, n);
  if (!is_regular(x) || !is_regular(n) || at_most_minus_one(x)) [[unlikely]]
    return compound_rare(x, n);
  if (fp::bits(x) == Format::max_finite && fp::bits(n) == fp::bits(one)) [[unlikely]]
    return largest_rate_once(direction, x, n);
  if (!fp::magnitude_below<0x1p116>(x)) [[unlikely]]
    if (const auto y = beside_power_of_two_rate(direction, x, n)) return *y;

  const Growth growth = growth_of(x, n);
  if (growth.exponent >= out_of_range_exponent) [[unlikely]]
    return compound_rare_range(direction, x, n);
  if (growth.exponent < least_growth_exponent) [[unlikely]]
    return beside_one(shrinks(x, n), direction);

  // An approximation of a power of two may fall on either side of it.
  if (may_be_power_of_two_rate(x)) [[unlikely]]
    if (const auto w = whole_doublings(x, n)) return whole_power_of_two(direction, *w, x, n);

  // A subnormal power is a number of the format only at such a rate. With n = m / 2^i in lowest
  // terms, a rational power of the base is c^m, where c = b / 2^l is a rational root of the base
  // and b is odd. A number of the format needs b = 1 if m < 0, and b^m of at most 112 bits if
  // m > 0, where the base lies in [2^-113, 1) and a subnormal result needs m > 144: so b = 1
  // again, and 1 + x is a power of two. So a tiny approximation that falls on a number is never
  // that number.
  const fp::Scaled<Pair> factor = exp_scaled(multiplied_out(growth, fp::sign_bit(n)));
  return check_range(round_and_signal(exact_sum(factor), direction, never_exact_when_tiny),
                     Error::compound_overflow, Error::compound_underflow, x, n);
}

}  // namespace

VORN_EXPORT Quad __libm___compoundq_ex(Quad x, Quad n) { return in_frame<compoundq>(x, n); }
VORN_ALIAS(__libm___compoundq_e7, __libm___compoundq_ex);

}  // namespace vorn::quad::power
