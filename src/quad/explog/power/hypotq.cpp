// sqrt(x^2 + y^2) in binary128. Both operands are scaled by the mean of their exponents, so the
// squares and their root, all in pairs, can neither overflow nor underflow.
#include <vorn/quad_exp_log.h>

#include "quad/engine/value.h"
#include "quad/explog/power/operands.h"
#include "quad/explog/power/result.h"

namespace vorn::quad::power {
namespace {

// With exponents further apart, the lesser operand adds less than 2^-117 of the greater.
constexpr int widest_gap = 58;

// Where x or y is zero, infinite or a NaN. An infinity decides even against a NaN.
VORN_RARE Quad hypot_rare(Quad x, Quad y) {
  if (fp::is_infinite(x) || fp::is_infinite(y)) {
    signal_if_signalling(x, y);
    return infinity;
  }
  if (fp::is_nan(x) || fp::is_nan(y)) return larger_nan(y, x);
  return with_sign(false, fp::is_zero(y) ? x : y);
}

// The greater operand, which the other only nudges: inexact, and so tiny where it is subnormal.
VORN_INLINE Quad hypot_lopsided(Rounding direction, Quad greater, Quad x) {
  if (fp::is_subnormal(greater))
    fp::raise_underflow();
  else
    fp::raise_inexact();
  const Quad result = nudge_away(with_sign(false, greater), direction);
  return fp::is_finite(result) ? result : overflow_error(Error::hypot_overflow, result, x);
}

VORN_INLINE Pair scaled_square(const fp::Scaled<Pair>& x, int scale) {
  return pair::sqr(pair::scale(x.value, fp::pow2(x.exponent - scale)));
}

// |x| in units of the least subnormal number, where it is below 2^113; else 0.
VORN_INLINE uint128_t in_least_units(Quad x) {
  const int field = fp::biased_exponent(x);
  if (field > 1) return 0;
  return fp::fraction(x) | uint128_t{static_cast<unsigned>(field)} << Format::fraction_bits;
}

// Whether sqrt(x^2 + y^2) is the subnormal number `value`: in units of the least subnormal, where
// x and y, which are not larger, are integers too, whether value^2 = x^2 + y^2.
VORN_RARE bool is_exact_root(Quad x, Quad y, Quad value) {
  using engine::wide_product;
  const uint128_t a = in_least_units(x), b = in_least_units(y);
  if (a == 0 || b == 0) return false;
  const auto [root_upper, root_lower] = wide_product(fp::fraction(value), fp::fraction(value));
  const auto [a_upper, a_lower] = wide_product(a, a);
  const auto [b_upper, b_lower] = wide_product(b, b);
  const uint128_t lower = a_lower + b_lower;
  return root_lower == lower && root_upper == a_upper + b_upper + (lower < a_lower);
}

Quad hypotq(Rounding direction, Quad x, Quad y) {
  signal_if_subnormal(x, y);
  if (!is_regular(x) || !is_regular(y)) [[unlikely]]
    return hypot_rare(x, y);

  const fp::Scaled<Pair> a = split_normalised(x);
  const fp::Scaled<Pair> b = split_normalised(y);
  const int gap = a.exponent - b.exponent;
  if (gap > widest_gap || gap < -widest_gap) return hypot_lopsided(direction, gap > 0 ? x : y, x);

  const int scale = (a.exponent + b.exponent) >> 1;
  const Pair root = pair::sqrt(pair::add(scaled_square(a, scale), scaled_square(b, scale)));
  const auto is_exact = [&x, &y](Quad value) { return is_exact_root(x, y, value); };
  const Rounded result = round_and_signal(exact_sum({root, scale}), direction, is_exact);
  return check_overflow(result, Error::hypot_overflow, x);
}

}  // namespace

VORN_EXPORT Quad __libm___hypotq_ex(Quad x, Quad y) { return in_frame<hypotq>(x, y); }
VORN_ALIAS(__libm___hypotq_e7, __libm___hypotq_ex);

}  // namespace vorn::quad::power
