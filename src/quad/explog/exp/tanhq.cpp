// tanh x in binary128: an odd polynomial below 1/8, and above that, with E = e^(2|x|),
//
//   tanh |x| = (E - 1) / (E + 1) = 1 - 2 / (E + 1).
//
// The first form is for |x| < 1, where the second would cancel.
#include <vorn/quad_exp_log.h>

#include "quad/explog/exp/core.h"
#include "quad/explog/exp/tanhq_tables.h"

namespace vorn::quad {
namespace {

constexpr double series_limit = 0.125;
constexpr double saturation_limit = 0x1.3ed903114dp5;  // 2/E is 2^-114, half a last place below 1

[[gnu::noinline]] Quad tanh_small(Rounding direction, Quad x) {
  if (fp::magnitude_below<0x1p-57>(x)) return just_short_of(x, direction);
  const Pair parts = split(x);
  const Pair square = pair::sqr(parts);
  if (fp::magnitude_below<0x1p-12>(x))
    return to_quad(odd_series(short_tanh_series, parts, square), direction);
  if (fp::magnitude_below<0x1p-6>(x))
    return to_quad(odd_series(medium_tanh_series, parts, square), direction);
  return to_quad(odd_series(long_tanh_series, parts, square), direction);
}

Quad tanh_saturated(Rounding direction, Quad x) {
  if (fp::is_nan(x)) return quieted(x);
  const Quad limit = with_sign(fp::sign_bit(x), one);
  if (fp::is_infinite(x)) return limit;
  fp::raise_inexact();
  return nudge_toward_zero(limit, direction);
}

// E - 1 = (P - 1) + P * (e^r - 1), where P is the power of two for the whole steps.
VORN_INLINE Pair tanh_below_one(const ExpArgument& doubled) {
  const Pair excess = expm1_reduced(doubled.r);
  const Pair power = unscaled({step_power(doubled.steps), doubled.steps.octaves});
  const Pair power_less_one = pair::add_lesser(pair::sub(power.hi, 1), power.lo);
  const Pair numerator = pair::fma_greater(power, excess, power_less_one);
  return pair::mul(numerator, pair::rcp(pair::add_lesser(2, numerator)));
}

VORN_INLINE Pair tanh_above_one(const ExpArgument& doubled) {
  const Pair denominator = pair::add_lesser(unscaled(exp_scaled(doubled)), 1);
  return pair::sub_lesser(1, pair::scale(pair::rcp(denominator), 2));
}

Quad tanhq(Rounding direction, Quad x) {
  if (fp::magnitude_below<series_limit>(x)) return tanh_small(direction, x);
  if (!in_window<series_limit, saturation_limit>(x)) return tanh_saturated(direction, x);

  const ExpArgument doubled = reduce_exp(fp::add_to_exponent(fp::abs(x), 1));
  const Pair tanh = fp::magnitude_below<1.0>(x) ? tanh_below_one(doubled) : tanh_above_one(doubled);
  return to_quad(tanh, direction, fp::sign_bit(x));
}

}  // namespace

VORN_EXPORT Quad __libm___tanhq_ex(Quad x) { return in_frame<tanhq>(x); }
VORN_ALIAS(__libm___tanhq_e7, __libm___tanhq_ex);

}  // namespace vorn::quad
