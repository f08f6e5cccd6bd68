// x^y = 2^n * 2^f, where y log2 x = n + f and |f| <= 1/2.
//
// With x = 2^k m and w = (2/ln 2) (m - 1) / (m + 1), log2 x = k + w + w^3 P(w^2). As n can have 15
// bits, the logarithm needs more than 128. It is held as a head of 64 bits, whose product with y is
// exact, and a tail. What the head leaves of w is computed anew from an exact remainder. The term
// in w^3 has only 122 bits, which costs a quarter of an ulp where |w| and |y| are both at their
// largest.
#include "quad/engine/kernel_exports.h"
#include "quad/engine/kernels.h"
#include "quad/engine/kernels/pow_tables.h"

namespace vorn::quad::engine {
namespace {

struct Logarithm {
  Value head;  // has no low word
  Value tail;
};

// Adds to the head those bits of x that it has places for, and returns them. The exponent of x must
// not exceed the head's.
Value absorb(Value& head, Value x) {
  const auto gap = static_cast<unsigned>(head.exponent - x.exponent);
  const uint64_t moved = fp::shift_right(x.high, gap);
  head.high += x.sign == head.sign ? moved : -moved;
  return {x.sign, x.exponent, fp::shift_left(moved, gap), 0};
}

// w - part, where `slope` is w / (m - 1). With l as the high word of ln 2, it is
// slope ((m - 1) - (m + 1) part l/2) - part (1 - l / ln 2), whose products that cancel are exact.
Value rest_of_w(Value part, Value m_minus_one, Value m_plus_one, Value slope) {
  constexpr Value half_l = {0, -1, ln2.high, 0};
  const auto [hi, lo] = multiply_exactly(m_plus_one, multiply(part, half_l));
  const Value remainder = subtract(subtract(m_minus_one, hi), lo);
  return subtract(multiply(remainder, slope), multiply(part, ln2_shortfall));
}

Logarithm long_log2(Value x) {
  const auto [m, k] = centre_on_one(x);
  const Value m_plus_one = add(m, one);
  const Value m_minus_one = subtract(m, one);
  const Value slope = divide(two_over_ln2, m_plus_one);
  const Value w = multiply(slope, m_minus_one);
  const Value w2 = normalise(square(w));
  const Value higher_terms = multiply(w, multiply(w2, evaluate(log2_tail_fit, w2)));

  Value head = k != 0 ? from_integer(k) : Value{w.sign, w.exponent, 0, 0};
  const Value part = absorb(head, w);
  const Value rest = part.is_zero() ? w : rest_of_w(part, m_minus_one, m_plus_one, slope);
  Value tail = add(rest, higher_terms);
  tail.high -= absorb(head, tail).high;
  return {head, tail};
}

// n * 2^(64 - exponent) as a high word; the exponent grows if n has reached 2^exponent.
Value integer_with_exponent(uint32_t sign, uint64_t n, int32_t exponent) {
  if (n >> exponent != 0) ++exponent;
  return {sign, exponent, fp::shift_left(n, 64 - exponent), 0};
}

}  // namespace

Result pow(Value x, Value y) {
  const auto [head, tail] = long_log2(x);
  const auto [hi, lo] = multiply_exactly(head, y);
  constexpr int32_t largest_exponent = 17;  // beyond it |y log2 x| > 2^15
  if (hi.exponent > largest_exponent)
    return {{0, hi.is_negative() ? -huge_exponent : huge_exponent, top_bit, 0}, false};

  int32_t n = 0;
  Value f = hi;
  if (hi.exponent >= 0) {
    const uint64_t halves = high_product(head.high, y.high) >> (63 - hi.exponent);
    n = static_cast<int32_t>((halves + 1) / 2);
    f = add(subtract(hi, integer_with_exponent(hi.sign, n, hi.exponent)), lo);
  }
  f = add(f, multiply(y, tail));
  return {scale(evaluate(exp2_fit, f), hi.is_negative() ? -n : n), f.is_zero()};
}

VORN_EXPORT int64_t __xnum_ux_pow__(Value* x, const Value* y, Value* result) {
  const auto [power, exact] = pow(*x, *y);
  x->exponent = centre_on_one(*x).value.exponent;
  *result = power;
  return exact;
}

}  // namespace vorn::quad::engine
