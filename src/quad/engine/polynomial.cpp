// Horner's rule on packed coefficients, and the evaluation that a word of flags describes.
#include "quad/engine/polynomial.h"

#include "quad/engine/exports.h"

namespace vorn::quad::engine {
namespace {

using namespace evaluation;

// Q lies first if the table holds nothing else.
bool reads_second_block(uint64_t flags) {
  // With `separately` set, Q is read from the second block even when P is not asked for.
  return (flags & any_of_q) != 0 && (flags & (any_of_p | separately)) != 0;
}

const Coefficient* coefficients_at(const uint64_t* words) {
  return reinterpret_cast<const Coefficient*>(words);
}

// Two words per coefficient and one for the shared exponent: degree 3 takes 9 words, with the
// exponent at index 8.
int64_t words_per_block(int64_t degree) { return 2 * (degree + 1) + 1; }

Polynomial block_at(const uint64_t* words, int64_t degree) {
  return {coefficients_at(words), static_cast<int32_t>(degree),
          static_cast<int32_t>(words[words_per_block(degree) - 1])};
}

}  // namespace

// Horner's rule with the exponents factored out: the sum is held relative to the next
// coefficient's exponent, so that coefficient enters with exponent 0. For degree 1 the result is
// ((c0 * 2^s0) * x + c1) * 2^s1, which makes c0's full exponent s0 + s1.
Value evaluate(const PackedPolynomial& p, Value x) {
  const auto significand = [&](const Coefficient& c) {
    return Value{c.low % 2 != 0 ? minus : 0, 0, c.high, c.low & ~p.mask};
  };
  const auto exponent_step = [&](const Coefficient& c) {
    return static_cast<int32_t>(c.low >> 1 & p.mask) - p.bias;
  };
  Value sum = scale(significand(p.coefficients[0]), exponent_step(p.coefficients[0]));
  for (int32_t i = 1; i <= p.degree; ++i) {
    const Coefficient& c = p.coefficients[i];
    // A zero product must get the zero exponent here, or add could shift the coefficient's bits
    // away. Normalising also removes the leading zero that multiply may leave.
    sum = scale(add(normalise(multiply(x, sum)), significand(c)), exponent_step(c));
  }
  return sum;
}

void evaluate_as_flagged(Value& x, Polynomial first, Polynomial second, uint64_t flags,
                         Value* results) {
  const auto has = [flags](uint64_t any) { return (flags & any) != 0; };
  x = scale(x, static_cast<int32_t>(static_cast<int64_t>(flags) >> scaling_shift));
  // Either flag squares the argument for both polynomials.
  const bool squared = has(p_of_square | q_of_square);
  if (!squared) x = normalise(x);

  const Value argument = x;  // x may be one of the results
  const Value z = squared ? square(argument) : argument;
  const auto value_of = [&](Polynomial block, uint64_t of_negative, uint64_t times_x) {
    const Value sum = evaluate(block, negate_if(has(of_negative), z));
    return has(times_x) ? multiply(argument, sum) : sum;
  };

  // The division below is results[0] by results[1], so `swapped` turns P / Q into Q / P.
  const int place_of_p = has(swapped) && !has(separately) ? 1 : 0;
  if (has(any_of_p)) results[place_of_p] = value_of(first, p_of_negative, p_times_x);
  if (!has(any_of_q)) return;
  results[has(any_of_p) ? 1 - place_of_p : 0] =
      value_of(reads_second_block(flags) ? second : first, q_of_negative, q_times_x);
  if (has(any_of_p) && !has(undivided | separately)) results[0] = divide(results[0], results[1]);
}

VORN_EXPORT void __xnum_evaluate_packed_poly__(const Value* x, int64_t degree,
                                               const uint64_t* coefficients, uint64_t mask,
                                               int64_t bias, Value* result) {
  *result = evaluate(PackedPolynomial{coefficients_at(coefficients), static_cast<int32_t>(degree),
                                      static_cast<int32_t>(bias), mask},
                     *x);
}

// The caller's x is overwritten with its scaled form. A quotient also needs two places in results,
// as its divisor stays in the second.
VORN_EXPORT void __xnum_evaluate_rational__(Value* x, const uint64_t* table, int64_t degree,
                                            uint64_t flags, Value* results) {
  const Polynomial first = block_at(table, degree);
  // Words past the first block are read only if the flags call for a second, so a table may end
  // there.
  const Polynomial second =
      reads_second_block(flags) ? block_at(table + words_per_block(degree), degree) : first;
  evaluate_as_flagged(*x, first, second, flags, results);
}

}  // namespace vorn::quad::engine
