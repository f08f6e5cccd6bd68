// The remainders of x by y, all exact.
//
// |x| is divided by |y|/2, so that the quotient's last bit says which half of |y| the remainder
// lies in. The long division takes up to 64 bits a step, each from one product with a reciprocal.
#include <vorn/quad.h>

#include <algorithm>

#include "quad/engine/engine.h"

namespace vorn::ux {
namespace {

using namespace action;

template <Code of_infinity, Code by_zero>
constexpr Actions remainder_actions(Class x) {
  if (is_nan(x)) {
    Actions actions = Actions::uniform(return_x, return_x);
    actions.signalling_nan = quieten_y;
    return actions;
  }
  const Action by_finite = is_infinite(x) ? fail(of_infinity) : is_zero(x) ? return_x : compute;
  Actions actions = Actions::uniform(quieten_y, by_finite);
  if (!is_infinite(x)) actions.plus_infinity = actions.minus_infinity = return_x;
  actions.plus_zero = actions.minus_zero = fail(by_zero);
  return actions;
}

struct Division {
  uint64_t quotient;  // its low bits
  uint128_t remainder;
};

// dividend * 2^shift by divisor, where both have 113 bits.
VORN_INLINE Division long_division(uint128_t dividend, uint32_t shift, uint128_t divisor) {
  constexpr int below_top_word = Packed::digits - 64;
  // Never too large, so that a digit can only be short, and by no more than a few units.
  const uint64_t inverse = low_of(join(top_bit, 0) / ((divisor >> below_top_word) + 1));

  Division state = {0, dividend};
  const auto correct = [&] {
    for (; state.remainder >= divisor; state.remainder -= divisor) ++state.quotient;
  };
  correct();
  while (shift > 0) {
    const uint32_t step = std::min(shift, 64u);
    const uint64_t top_word = low_of(state.remainder >> below_top_word);
    const uint64_t digit = low_of(uint128_t{top_word} * inverse >> (127 - step));
    // The true difference is small, so it does not matter that both terms wrap round.
    state = {fp::shift_left(state.quotient, step) + digit,
             (state.remainder << step) - digit * divisor};
    correct();
    shift -= step;
  }
  return state;
}

enum class Quotient : uint8_t { truncated, nearest };

struct Remainder {
  Quad value;
  uint64_t quotient;  // the low bits of its magnitude
};

// For finite operands other than 0.
template <Quotient rounding>
VORN_INLINE Remainder remainder(Quad packed_x, Quad packed_y) {
  const Value x = unpack(packed_x);
  const Value half_y = scale(unpack(packed_y), -1);
  if (x.exponent < half_y.exponent) return {packed_x, 0};

  const uint128_t divisor = half_y.fraction() >> guard_bits;
  const auto [halves, rest] =
      long_division(x.fraction() >> guard_bits, x.exponent - half_y.exponent, divisor);
  const bool upper_half = halves % 2 != 0;
  const bool rounds_up =
      rounding == Quotient::nearest && upper_half && (rest != 0 || halves % 4 == 3);
  const uint128_t magnitude = rounds_up ? divisor - rest : upper_half ? divisor + rest : rest;
  const Value value = Value::of(x.sign, half_y.exponent + guard_bits, magnitude);
  return {pack(negate_if(rounds_up, value), Raise::off), halves / 2 + rounds_up};
}

}  // namespace

VORN_EXPORT Quad __fmodq(Quad x, Quad y) {
  constexpr auto actions = remainder_actions<Code::fmod_of_infinity, Code::fmod_by_zero>;
  if (const auto result = settle<actions>(x, y, Raise::off)) return *result;
  return remainder<Quotient::truncated>(x, y).value;
}

VORN_EXPORT Quad __remainderq(Quad x, Quad y) {
  constexpr auto actions = remainder_actions<Code::remainder_of_infinity, Code::remainder_by_zero>;
  if (const auto result = settle<actions>(x, y, Raise::off)) return *result;
  return remainder<Quotient::nearest>(x, y).value;
}
VORN_ALIAS(__dremq, __remainderq);

VORN_EXPORT Quad __remquoq(Quad x, Quad y, int* quotient) {
  constexpr auto actions = remainder_actions<Code::remquo_of_infinity, Code::remquo_by_zero>;
  *quotient = 0;
  if (const auto result = settle<actions>(x, y, Raise::off)) return *result;
  const auto [value, magnitude] = remainder<Quotient::nearest>(x, y);
  const auto low_bits = static_cast<int>(magnitude % (1 << 30));
  *quotient = fp::sign_bit(x) == fp::sign_bit(y) ? low_bits : -low_bits;
  return value;
}

}  // namespace vorn::ux
