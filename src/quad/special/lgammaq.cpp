// ln |gamma(x)|, and the sign of gamma(x).
//
// For |x| < 16, gamma(x + 1) = x gamma(x) moves x into [1, 2), where a rational times the factors
// for the zeros at 1 and 2 keeps the error relative. Beyond that Stirling's series serves, and for
// x = -a the reflection
//
//   ln |gamma(-a)| = ln pi - ln gamma(1 + a) - ln |sin(pi a)|.
//
// Near the zeros on the negative axis two logarithms cancel, and the error is absolute.
//
// gamma(x) = e^(ln |gamma(x)|) turns the logarithm's error into a relative one, and wherever the
// logarithm is large, its largest term, a factor times ln x, would cost it the most. For gamma(x)
// that term's leading part stands apart, exact.
#include <vorn/quad.h>

#include "quad/engine/engine.h"
#include "quad/engine/kernels/exp_tables.h"
#include "quad/special/gamma.h"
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

  VORN_INLINE static Halves of(Value x) {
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

struct Moved {
  Value y;  // in [1, 2]
  Value product;
};

// x moved by whole steps into [1, 2], and the product of the factors that gamma(x + 1) = x gamma(x)
// gains or loses on the way.
VORN_INLINE Moved move_between_zeros(Value x, int64_t floor) {
  Value product = one;
  for (int64_t k = floor; k < 1; ++k) {
    product = multiply(product, x);
    x = add(x, one);
  }
  for (int64_t k = floor; k > 1; --k) {
    x = subtract(x, one);
    product = multiply(product, x);
  }
  return {x, product};
}

VORN_INLINE Value by_recurrence(Value x, int64_t floor) {
  if (floor == 1) return between_zeros(x);
  const auto [y, product] = move_between_zeros(x, floor);
  return add(between_zeros(y), negate_if(floor < 1, log(normalise(product))));
}

// (a + offset) ln a - a + constant, and the series in 1/a.
Value stirling(Value a, Value offset, Value constant) {
  const Value leading = subtract(multiply(add(a, offset), log(a)), a);
  return add(add(leading, constant), evaluate_odd(stirling_fit, scale(reciprocal(a), 3)));
}

VORN_INLINE Value by_series(Value x, const Halves& halves) {
  constexpr Value half = scale(one, -1);
  if (!x.is_negative()) return stirling(x, negate(half), half_log_two_pi);

  const Value angle = normalise(multiply(halves.rest, scale(quarter_pi, 1)));
  const Value sine = sin(reduce_radians(angle, halves.count % 2 != 0 ? 2 : 0));  // +-sin(pi x)
  return subtract(negate(stirling(abs(x), half, half_log_two_over_pi)), log(normalise(sine)));
}

VORN_INLINE Value log_gamma_of(Value x, const Halves& halves) {
  const bool below_16 = x.exponent <= 4;
  return below_16 ? by_recurrence(x, halves.floor()) : by_series(x, halves);
}

// factor * ln x = factor k ln 2 + factor ln m for x = 2^k m, where factor k times the 64 bits of
// ln 2's head is exact. So is factor k: the factor is 1 where |k| is large, and where it has 114
// bits, k is below 16.
WideLogGamma times_log(Value factor, Value x) {
  const auto [m, k] = centre_on_one(x);
  const Value spread = multiply(factor, normalise(log(m)));
  if (k == 0) return {zero, spread};
  const Value steps = multiply(factor, from_integer(k));
  const auto [hi, lo] = multiply_exactly(steps, ln2_head);
  return {hi, add(add(lo, multiply(steps, ln2_tail)), spread)};
}

WideLogGamma negate_if(bool condition, const WideLogGamma& x) {
  return {negate_if(condition, x.big), negate_if(condition, x.rest)};
}

WideLogGamma by_recurrence_wide(Value x, int64_t floor) {
  if (floor == 1) return {zero, between_zeros(x)};
  const auto [y, product] = move_between_zeros(x, floor);
  const WideLogGamma logarithm = negate_if(floor < 1, times_log(one, normalise(product)));
  return {logarithm.big, add(between_zeros(y), logarithm.rest)};
}

WideLogGamma stirling_wide(Value a, Value offset, Value constant) {
  const WideLogGamma leading = times_log(add(a, offset), a);
  const Value series = evaluate_odd(stirling_fit, scale(reciprocal(a), 3));
  return {leading.big, add(add(subtract(leading.rest, a), constant), series)};
}

WideLogGamma by_series_wide(Value x, const Halves& halves) {
  constexpr Value half = scale(one, -1);
  if (!x.is_negative()) return stirling_wide(x, negate(half), half_log_two_pi);

  const Value angle = normalise(multiply(halves.rest, scale(quarter_pi, 1)));
  const Value sine = sin(reduce_radians(angle, halves.count % 2 != 0 ? 2 : 0));
  const WideLogGamma reflected = stirling_wide(abs(x), half, half_log_two_over_pi);
  return {negate(reflected.big), subtract(negate(reflected.rest), log(normalise(sine)))};
}

}  // namespace

std::optional<WideLogGamma> wide_log_gamma(Quad x, bool* negative) {
  const Value argument = unpack(x);
  const Halves halves = Halves::of(argument);
  *negative = false;
  if (argument.is_negative()) {
    if (halves.make_an_integer()) return std::nullopt;
    *negative = halves.floor() % 2 != 0;
  }
  // From 2^-16 to 2^6 the logarithm is below 2^6, and its last place far enough below the result's.
  if (argument.exponent > -16 && argument.exponent <= 6)
    return WideLogGamma{zero, log_gamma_of(argument, halves)};
  const bool below_16 = argument.exponent <= 4;
  return below_16 ? by_recurrence_wide(argument, halves.floor()) : by_series_wide(argument, halves);
}

VORN_EXPORT Quad ____lgammaq(Quad x, int* sign) {
  *sign = fp::is_zero(x) && fp::sign_bit(x) ? -1 : 1;
  if (const auto result = settle(x, lgamma_actions)) return *result;

  const Value argument = unpack(x);
  const Halves halves = Halves::of(argument);
  if (argument.is_negative()) {
    if (halves.make_an_integer()) return report(Code::lgamma_pole, x);
    if (halves.floor() % 2 != 0) *sign = -1;
  }

  return pack(log_gamma_of(argument, halves), Code::none, Code::lgamma_overflow);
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
