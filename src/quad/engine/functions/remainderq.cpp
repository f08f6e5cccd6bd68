// The remainders of x by y, all exact.
//
// |x| is divided by |y|/2, so that the quotient's last bit says which half of |y| the remainder
// lies in. The long division takes up to 64 bits a step, each from one product with a reciprocal
// of the divisor's high word, which one division of doubles gives once a call.
#include <vorn/quad.h>

#include <algorithm>

#include "fp/modes.h"
#include "quad/engine/engine.h"
#include "quad/engine/seed.h"

namespace vorn::quad::engine {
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

// 2^127 / h for h >= 2^63, within 3 units below. The head, 24 bits of a float, leaves an error e
// with h head = 2^64 (1 - e), so that head + e 2^64/h is the reciprocal; its products with the
// words of h, split at bit 38, are exact. The word keeps 8 units of 2^-78 in hand for the
// roundings.
VORN_INLINE uint64_t reciprocal_word_in_nearest(uint64_t h) {
  const double estimate = 0x1p53 / to_double(h >> 11);
  const double head = round_to_float(estimate) - 0x1p-23;
  const double error = (1 - to_double(h >> 38) * 0x1p-26 * head) -
                       to_double((h & ((uint64_t{1} << 38) - 1)) + 1) * 0x1p-64 * head;
  return (truncate(head * 0x1p23) << 40) + ((truncate(error * estimate * 0x1p78) - 8) >> 15);
}

// The estimate must round to nearest, or it may land above the reciprocal; none of its flags stays.
VORN_INLINE uint64_t reciprocal_word(uint64_t h) {
  const QuietScope quiet;
  return fp::opaque(fp::in_nearest<reciprocal_word_in_nearest>(fp::opaque(h)));
}

// The next digit of up to 64 bits: the remainder, shifted left by `step`, divided by y.
VORN_INLINE Division next_digit(uint128_t remainder, uint32_t step, uint128_t y,
                                uint64_t reciprocal) {
  const uint64_t y_high = high_of(y);
  const uint64_t top = low_of(remainder >> (128 - step));  // at most y_high, as remainder < y
  remainder <<= step;

  // The digit of top:high by y_high, from below and then counted up, and the remainder's high word.
  uint64_t digit = ~uint64_t{0};
  uint64_t high = high_of(remainder);
  bool carry = false;  // a 129th bit of the remainder, not yet counted
  if (top == y_high) [[unlikely]] {
    high += y_high;
    carry = high < y_high;
  } else {
    digit = 2 * high_product(top, reciprocal);
    uint128_t rest = join(top, high) - uint128_t{digit} * y_high;
    for (; rest >= y_high; rest -= y_high) ++digit;
    high = low_of(rest);
  }

  // The low word of y can only make the digit too large, and by a few units.
  const uint128_t taken = uint128_t{digit} * low_of(y);
  remainder = join(high, low_of(remainder));
  bool negative = remainder < taken && !carry;
  remainder -= taken;
  for (; negative; --digit) {
    remainder += y;
    negative = remainder >= y;
  }
  return {digit, remainder};
}

// x 2^shift by y, for fractions with their top bits set. Each step takes a digit of up to 64 bits.
VORN_INLINE Division long_division(uint128_t x, uint32_t shift, uint128_t y) {
  Division state = x >= y ? Division{1, x - y} : Division{0, x};
  if (shift == 0) return state;
  const uint64_t reciprocal = reciprocal_word(high_of(y));
  while (shift > 0) {
    const uint32_t step = std::min(shift, 64u);
    const auto [digit, remainder] = next_digit(state.remainder, step, y, reciprocal);
    state = {fp::shift_left(state.quotient, step) | digit, remainder};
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

  const auto [halves, fraction_rest] =
      long_division(x.fraction(), x.exponent - half_y.exponent, half_y.fraction());
  const uint128_t divisor = half_y.fraction() >> guard_bits;
  const uint128_t rest = fraction_rest >> guard_bits;  // both fractions end in zeros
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

}  // namespace vorn::quad::engine
