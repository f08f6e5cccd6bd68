// Polynomials and their quotients, in the two formats that tools/tables/fixed_point.py writes.
#pragma once

#include "quad/engine/divide.h"
#include "quad/engine/value.h"

namespace vorn::quad::engine {

struct Coefficient {
  uint64_t low;
  uint64_t high;
};

// Fixed point, the fast format: every coefficient is an unsigned fraction times 2^exponent.
struct Polynomial {
  const Coefficient* coefficients;  // the highest power first
  int32_t degree;
  int32_t exponent;
};

struct Rational {
  Polynomial numerator;
  Polynomial denominator;
};

// Floating point, for coefficients of either sign and arguments of any size. The lowest bit of a
// coefficient is its sign. Above that, `mask` selects the step from the exponent of the next lower
// power's coefficient to its own, plus `bias`. The fraction is what `mask` leaves of the words.
struct PackedPolynomial {
  const Coefficient* coefficients;  // the highest power first
  int32_t degree;
  int32_t bias;
  uint64_t mask;
};

namespace detail {

enum class Terms : uint8_t { positive, alternating };

// Horner's rule at |z| or -|z|, for a normalised z. Only its fraction multiplies the sum: its
// exponent shifts the coefficients instead, so the loop normalises nothing.
template <Terms terms>
inline Value fixed_point_horner(Polynomial p, Value z) {
  const auto combine = [](uint128_t term, uint128_t product) {
    return terms == Terms::positive ? term + product : term - product;
  };
  const Coefficient* next = p.coefficients;
  const Coefficient* const end = next + p.degree + 1;
  const int64_t step = -int64_t{z.exponent};
  int64_t shift = p.degree * step;

  for (; shift >= 128; shift -= step) ++next;

  // While the terms fit in one word so does the sum, but for a carry from the last of them.
  uint128_t sum = 0;
  for (; shift >= 64; shift -= step, ++next)
    sum = combine(next->high >> (shift & 63), high_product(low_of(sum), z.high));

  int32_t exponent = p.exponent;
  for (; next != end; shift -= step, ++next) {
    const uint128_t term = join(next->high, next->low) >> (shift & 63);
    sum = combine(term, truncated_product(sum, z.fraction()));
    if (terms == Terms::positive && sum < term) [[unlikely]] {
      sum = sum >> 1 | join(top_bit, 0);
      ++exponent;
      ++shift;
    }
  }
  return Value::of(0, exponent, sum);
}

}  // namespace detail

// p(z) for |z| < 1, not normalised. For a negative z every partial sum of Horner's rule must lie in
// [0, 2^p.exponent). Each step loses up to two units of the last place.
VORN_INLINE Value evaluate(Polynomial p, Value z) {
  using enum detail::Terms;
  z = normalise(z);
  return z.is_negative() ? detail::fixed_point_horner<alternating>(p, z)
                         : detail::fixed_point_horner<positive>(p, z);
}

// x * p(x^2)
VORN_INLINE Value evaluate_odd(Polynomial p, Value x) {
  return multiply(x, evaluate(p, square(x)));
}

// numerator(z) / denominator(z)
inline Value evaluate(const Rational& r, Value z) {
  return divide(evaluate(r.numerator, z), evaluate(r.denominator, z));
}

// x * numerator(x^2) / denominator(x^2)
inline Value evaluate_odd(const Rational& r, Value x) {
  return divide(evaluate_odd(r.numerator, x), evaluate(r.denominator, square(x)));
}

Value evaluate(const PackedPolynomial& p, Value x);

// Evaluates two polynomials of one degree as the flags of __xnum_evaluate_rational__ ask.
void evaluate_as_flagged(Value& x, Polynomial first, Polynomial second, uint64_t flags,
                         Value* results);

}  // namespace vorn::quad::engine
