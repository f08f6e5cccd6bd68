// x^y with the domain of e^(y ln x): every negative base is invalid, and so are 0^0 and inf^0.
#include <vorn/quad.h>

#include "quad/engine/engine.h"
#include "quad/engine/kernel_exports.h"

namespace vorn::quad::engine {
namespace {

using namespace action;

constexpr Action to_zero = deliver(Constant::plus_zero);
constexpr Action to_one = deliver(Constant::plus_one);
constexpr Action to_infinity = deliver(Constant::plus_infinity);
constexpr Action invalid = fail(Code::pow_invalid);
constexpr Action pole = fail(Code::pow_pole);

// The actions for y = +inf and -inf, for a positive and a negative y that is normal and one that is
// subnormal, and for y = 0.
constexpr Actions row(Action at_plus_infinity, Action at_minus_infinity, Action positive,
                      Action negative, Action tiny_positive, Action tiny_negative, Action at_zero) {
  return {quieten_y, quieten_y,     at_plus_infinity, at_minus_infinity, positive,
          negative,  tiny_positive, tiny_negative,    at_zero,           at_zero};
}

// __xnum_tarvo_pow_fixup completes these.
constexpr Actions pow_actions(Class x) {
  switch (x) {
    case Class::signalling_nan:
    case Class::quiet_nan:
      return Actions::uniform(quieten_x, quieten_x);
    case Class::plus_infinity:
      return row(to_infinity, to_zero, to_infinity, to_zero, to_infinity, to_zero, invalid);
    case Class::plus_normal:
      return row(compute, compute, compute, compute, to_one, to_one, to_one);
    case Class::plus_subnormal:
      return row(to_zero, to_infinity, compute, compute, to_one, to_one, to_one);
    case Class::plus_zero:
      return row(to_zero, to_infinity, to_zero, pole, to_zero, pole, invalid);
    case Class::minus_zero:
      return row(to_zero, invalid, compute, invalid, to_zero, invalid, invalid);
    default:
      return Actions::uniform(quieten_y, invalid);
  }
}

Parity parity_of(Value y) {
  const Integer whole = round_to_integer(y, IntegerRule::toward_zero);
  if (!whole.exact) return Parity::fractional;
  return whole.low_bits % 2 != 0 ? Parity::odd : Parity::even;
}

// The result, unless it takes the general algorithm.
std::optional<Quad> pow_rare_values(Quad x, Quad y) {
  const auto settled = settle<pow_actions>(x, y, Raise::off);
  Quad result = settled.value_or(Quad{});
  const int64_t classes = static_cast<int>(classify(x)) << 4 | static_cast<int>(classify(y));
  const Value base = unpack(x);
  Value exponent = unpack(y);
  const int64_t outcome = __xnum_tarvo_pow_fixup(settled ? classes | delivered : classes, &result,
                                                 &x, &base, &y, &exponent, parity_of(exponent));
  if ((outcome & delivered) == 0) return std::nullopt;
  return result;
}

// Recognises a power of two that binary128 holds, and a small integral power of a short base.
bool is_exact(Value x, Value y, const Result& power) {
  if (x.is_power_of_two() && power.exact)
    return power.value.exponent >= min_subnormal_exponent && power.value.exponent <= max_exponent;

  if (y.is_negative() || y.exponent > 4) return false;
  const Integer count = round_to_integer(y, IntegerRule::toward_zero);
  return count.exact && x.fraction() << Packed::digits / count.low_bits == 0;
}

}  // namespace

VORN_EXPORT Quad __pow_eq(Quad x, Quad y) {
  if (const auto result = pow_rare_values(x, y)) return *result;
  const Value base = unpack(x);
  const Value exponent = unpack(y);
  const Result power = pow(base, exponent);
  return pack(power.value, Code::pow_underflow, Code::pow_overflow,
              unless_exact(is_exact(base, exponent, power)));
}

}  // namespace vorn::quad::engine
