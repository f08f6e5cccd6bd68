// ln |gamma(x)|, and the sign of gamma(x).
//
// For |x| < 16, gamma(x + 1) = x gamma(x) moves x into [1, 2), where a rational times the factors
// for the zeros at 1 and 2 keeps the error relative. Beyond that Stirling's series serves, and for
// x = -a the reflection
//
//   ln |gamma(-a)| = ln pi - ln gamma(1 + a) - ln |sin(pi a)|.
//
// Near the zeros on the negative axis two logarithms cancel, and the error is absolute.
#include <vorn/quad.h>

#include "quad/engine/engine.h"
#include "quad/special/gamma_tables.h"

int __signgamq;
int signgamq;

namespace vorn::quad::special {

using namespace engine;

namespace {

using namespace action;

constexpr Actions lgamma_actions = {
    .plus_infinity = fail(Code::lgamma_of_infinity),
    .minus_infinity = fail(Code::lgamma_of_minus_infinity),
    .plus_zero = fail(Code::lgamma_of_zero),
    .minus_zero = fail(Code::lgamma_of_zero),
};

// 2x as the nearest integer and a remainder.
struct Halves {
  uint64_t count;  // modulo 2^64, with the sign of x
  Value rest;

  static Halves of(Value x) {
    const Value doubled = scale(x, 1);
    const Integer nearest = round_to_integer(doubled, IntegerRule::ties_to_even);
    return {x.is_negative() ? -nearest.low_bits : nearest.low_bits,
            subtract(doubled, nearest.value)};
  }

  bool make_an_integer() const { return count % 2 == 0 && rest.is_zero(); }

  // floor(x), of which only the low bits are right for a large x.
  int64_t floor() const {
    return static_cast<int64_t>(count - (rest.is_negative() && !rest.is_zero())) >> 1;
  }
};

// For 1 <= y <= 2.
Value between_zeros(Value y) {
  const Value z = subtract(scale(y, 1), from_unsigned(3));
  const Value zeros = multiply(add(z, one), subtract(z, one));
  return zeros.is_zero() ? zeros : multiply(zeros, evaluate(log_gamma_fit, z));
}

Value by_recurrence(Value x, int64_t floor) {
  if (floor == 1) return between_zeros(x);

  Value product = one;
  for (int64_t k = floor; k < 1; ++k) {
    product = multiply(product, x);
    x = add(x, one);
  }
  for (int64_t k = floor; k > 1; --k) {
    x = subtract(x, one);
    product = multiply(product, x);
  }
  return add(between_zeros(x), negate_if(floor < 1, log(normalise(product))));
}

// (a + offset) ln a - a + constant, and the series in 1/a.
Value stirling(Value a, Value offset, Value constant) {
  const Value leading = subtract(multiply(add(a, offset), log(a)), a);
  return add(add(leading, constant), evaluate_odd(stirling_fit, scale(reciprocal(a), 3)));
}

Value by_series(Value x, const Halves& halves) {
  constexpr Value half = scale(one, -1);
  if (!x.is_negative()) return stirling(x, negate(half), half_log_two_pi);

  const Value angle = normalise(multiply(halves.rest, scale(quarter_pi, 1)));
  const Value sine = sin(reduce_radians(angle, halves.count % 2 != 0 ? 2 : 0));  // +-sin(pi x)
  return subtract(negate(stirling(abs(x), half, half_log_two_over_pi)), log(normalise(sine)));
}

}  // namespace

VORN_EXPORT Quad ____lgammaq(Quad x, int* sign) {
  *sign = fp::is_zero(x) && fp::sign_bit(x) ? -1 : 1;
  if (const auto result = settle(x, lgamma_actions)) return *result;

  const Value argument = unpack(x);
  const Halves halves = Halves::of(argument);
  if (argument.is_negative()) {
    if (halves.make_an_integer()) return report(Code::lgamma_pole, x);
    if (halves.floor() % 2 != 0) *sign = -1;
  }

  const bool below_16 = argument.exponent <= 4;
  return pack(below_16 ? by_recurrence(argument, halves.floor()) : by_series(argument, halves),
              Code::none, Code::lgamma_overflow);
}

VORN_EXPORT Quad __lgammaq(Quad x) {
  const Quad result = ____lgammaq(x, &__signgamq);
  signgamq = __signgamq;
  return result;
}

VORN_ALIAS(__gammaq, __lgammaq);
VORN_ALIAS(__lgammaq_r, ____lgammaq);
VORN_ALIAS(__gammaq_r, ____lgammaq);

}  // namespace vorn::quad::special
