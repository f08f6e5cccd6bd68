// gamma(x) = +-e^(ln |gamma(x)|), where the logarithm keeps the bits that rounding it to binary128
// would drop: as head + tail, the head is the rounded logarithm, and the tail joins the reduced
// argument of the exponential. The logarithm's last place, up to 2^-99 near 11356, would otherwise
// become the relative error of the result.
#include <vorn/quad.h>
#include <vorn/quad_exp_log.h>

#include "quad/engine/engine.h"
#include "quad/explog/exp/core.h"
#include "quad/explog/exp/range.h"
#include "quad/special/gamma.h"
#include "quad/support.h"

namespace vorn::quad {
namespace {

// For a value of at most 64 significant bits.
long double to_long_double(engine::Value x) {
  x = engine::normalise(x);
  if (x.is_zero()) return 0;
  const auto field = static_cast<uint16_t>(x.exponent - 1 + fp::Format<long double>::bias);
  return fp::negate_if(x.is_negative(), fp::from_fields(field, x.high));
}

// e^(head + tail), negated if so asked. |tail| is at most half a last place of the head, which lies
// in the window of the exponential.
Quad exp_of_sum(Rounding direction, Quad head, engine::Value tail, bool negative) {
  ExpArgument argument = reduce_exp(head);
  argument.r = pair::add(argument.r, to_long_double(tail));
  const auto [power, exponent] = exp_scaled(argument);
  return check_range(round_pair(power, direction, negative, exponent), Error::exp_overflow,
                     Error::exp_underflow, head);
}

// Poles, infinities, NaNs and the results that need no exponential, from the rounded logarithm.
VORN_RARE Quad gamma_rare(Quad x) {
  int sign = 0;
  Quad logarithm = ____lgammaq(x, &sign);
  if (fp::is_infinite(logarithm) && fp::sign_bit(x) && !fp::is_zero(x)) {
    // The reporter has no binary128 code for this, and whatever it delivers would be a double.
    __libm128_error_support(&x, &x, &logarithm, code_of<double>(Error::tgamma_pole));
    return default_nan;
  }
  return fp::negate_if(sign < 0, __expq(logarithm));
}

// The sign times e^(head + tail), for x other than a pole whose logarithm the engine widens.
Quad gamma_by_exp(Quad x) {
  bool negative = false;
  const std::optional<special::WideLogGamma> logarithm = special::wide_log_gamma(x, &negative);
  if (!logarithm) [[unlikely]]
    return gamma_rare(x);

  const auto& [big, rest] = *logarithm;
  const Quad head = engine::pack(engine::add(big, rest), engine::Raise::off);
  if (!in_window<0x1p-115, exp_underflow_limit>(head)) [[unlikely]]
    return gamma_rare(x);
  // The head is within a few units of big + rest, and the difference is exact.
  const engine::Value tail = engine::add(engine::subtract(big, engine::unpack(head)), rest);
  return in_frame<exp_of_sum>(head, tail, negative);
}

// Below |x| = 2^-114, gamma(x) = 1/x - euler + O(x) lies within half a last place of 1/x, on its
// lower side. Where 1/x is a number, at a power of two, that decides every rounding, which the
// exponential, whose last place is larger than that distance, cannot do.
Quad gamma_of_power_of_two(Rounding direction, engine::Value x) {
  const engine::Value reciprocal = {x.sign, 2 - x.exponent, x.high, x.low};
  const Quad result = engine::pack(reciprocal, engine::Raise::off);
  fp::raise_inexact();
  return fp::sign_bit(result) ? nudge_away(result, direction)
                              : nudge_toward_zero(result, direction);
}

// ln |gamma(x)| = -ln |x| - euler x + O(x^2) stays below the exponential's overflow limit, about
// 11356.5, for |x| from 2^-16384 up: the subnormal x there take the same path as the normal ones.
// Below, the result overflows as __expq reports it.
constexpr Quad overflow_edge = fp::from_bits<Quad>(uint128_t{1} << 110);  // 2^-16384

VORN_RARE Quad gamma_outside_window(Quad x) {
  if (!in_window<overflow_edge, 0x1p-114>(x)) return gamma_rare(x);
  signal_if_subnormal(x);
  const engine::Value value = engine::unpack(x);
  // 2^-16384 is left out: its reciprocal is beyond the range.
  if (value.is_power_of_two() && fp::magnitude_bits(x) != fp::bits(overflow_edge))
    return in_frame<gamma_of_power_of_two>(value);
  return gamma_by_exp(x);
}

}  // namespace

// Beyond |x| = 2^13 the result is out of range.
VORN_EXPORT Quad __tgammaq(Quad x) {
  if (!in_window<0x1p-114, 0x1p13>(x)) [[unlikely]]
    return gamma_outside_window(x);
  return gamma_by_exp(x);
}

}  // namespace vorn::quad
