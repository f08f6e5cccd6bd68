// erf(x), erfc(x) = 1 - erf(x) and erfcx(x) = e^(x^2) erfc(x).
//
// For |x| < 1 all three come from a rational for erf. Beyond that they come from erfcx(|x|), which
// is a rational in x up to 8.75 and one in 1/x from there on, and from erfc(-x) = 2 - erfc(x).
#include <vorn/quad.h>

#include "quad/engine/engine.h"
#include "quad/special/erf_tables.h"

namespace vorn::quad::special {

using namespace engine;

namespace {

using namespace action;
using enum Cancellation;

constexpr Actions erf_actions = {
    .plus_infinity = deliver(Constant::plus_one),
    .minus_infinity = negated(deliver(Constant::plus_one)),
    .plus_zero = return_x,
    .minus_zero = return_x,
};

constexpr Actions complement_actions(Constant at_minus_infinity) {
  return {
      .plus_infinity = deliver(Constant::plus_zero),
      .minus_infinity = deliver(at_minus_infinity),
      .plus_subnormal = deliver(Constant::plus_one),
      .minus_subnormal = deliver(Constant::plus_one),
      .plus_zero = deliver(Constant::plus_one),
      .minus_zero = deliver(Constant::plus_one),
  };
}
constexpr Actions erfc_actions = complement_actions(Constant::plus_two);
constexpr Actions erfcx_actions = complement_actions(Constant::plus_infinity);

constexpr Value two = from_unsigned(2);

enum class Size : uint8_t {
  small,
  medium,  // from 1
  large,   // from 8.75, where erfc(|x|) is below half an ulp of erf(x)
  huge,    // from 128, where e^(x^2) is far out of range
};

Size size_of(Value x) {
  constexpr Value large = scale(from_unsigned(35), -2);
  if (x.exponent <= 0) return Size::small;
  if (x.exponent < large.exponent || (x.exponent == large.exponent && x.high < large.high))
    return Size::medium;
  return x.exponent <= 7 ? Size::large : Size::huge;
}

// e^(x^2), or e^(-x^2) for the sign `minus`. The square is exact, and e^lo = 1 + lo for its tail.
Value exp_of_square(Value x, uint32_t sign) {
  const auto [hi, lo] = multiply_exactly(with_sign(x, sign), abs(x));
  const Value power = exp(normalise(hi));
  return add<kept>(power, multiply(lo, power));
}

Value small_erf(Value x) { return evaluate_odd(erf_fit, x); }

// These are all of |x|.

Value medium_erfcx(Value x) {
  return divide(evaluate(erfcx_numerator, abs(x)), evaluate(erfcx_denominator, abs(x)));
}

Value large_erfcx(Value x) { return evaluate_odd(erfcx_tail_fit, scale(reciprocal(abs(x)), 3)); }

Value medium_erfc(Value x) { return multiply(exp_of_square(x, minus), medium_erfcx(x)); }

Value erf(Value x) {
  const Size size = size_of(x);
  if (size == Size::small) return small_erf(x);
  return with_sign(size == Size::medium ? subtract<kept>(one, medium_erfc(x)) : one, x.sign);
}

Value erfc(Value x) {
  const Size size = size_of(x);
  if (size == Size::small) return subtract<kept>(one, small_erf(x));
  if (x.is_negative()) return size == Size::medium ? subtract<kept>(two, medium_erfc(x)) : two;
  if (size == Size::medium) return medium_erfc(x);
  if (size == Size::large) return multiply(exp_of_square(x, minus), large_erfcx(x));
  return {0, -huge_exponent, top_bit, 0};
}

Value erfcx(Value x) {
  const Size size = size_of(x);
  if (size == Size::small) return multiply(exp_of_square(x, 0), subtract<kept>(one, small_erf(x)));
  if (!x.is_negative()) return size == Size::medium ? medium_erfcx(x) : large_erfcx(x);
  if (size == Size::huge) return {0, huge_exponent, top_bit, 0};
  const Value doubled = multiply(two, exp_of_square(x, 0));
  return size == Size::medium ? subtract(doubled, medium_erfcx(x)) : doubled;
}

}  // namespace

VORN_EXPORT Quad __erfq(Quad x) {
  if (const auto result = settle(x, erf_actions)) return *result;
  return pack(erf(unpack(x)), Code::erf_underflow, Code::none);
}

VORN_EXPORT Quad __erfcq(Quad x) {
  if (const auto result = settle(x, erfc_actions)) return *result;
  return pack(erfc(unpack(x)), Code::erf_underflow, Code::none);
}

VORN_EXPORT Quad __erfcxq(Quad x) {
  if (const auto result = settle(x, erfcx_actions)) return *result;
  return pack(erfcx(unpack(x)), Code::erfcx_underflow, Code::erfcx_overflow);
}

}  // namespace vorn::quad::special
