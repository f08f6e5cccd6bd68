// e^x = 2^n * e^r, where x = n ln 2 + r and |r| <= ln2/2. The hyperbolic functions share the
// reduction, and get e^r and e^-r together as cosh r +- sinh r.
#include "quad/engine/kernel_exports.h"
#include "quad/engine/kernels.h"
#include "quad/engine/kernels/exp_tables.h"

namespace vorn::quad::engine {
namespace {

struct Reduced {
  Value r;
  int32_t n;
};

VORN_INLINE Reduced reduce_by_ln2(Value x) {
  if (x.exponent < -1) return {x, 0};
  if (x.exponent > 16)
    return {{x.sign, -128, x.high, x.low}, x.is_negative() ? -huge_exponent : huge_exponent};

  const uint64_t halves = high_product(x.high >> 1, inverse_ln2_word) >> (61 - x.exponent);
  const auto count = static_cast<int32_t>((halves + 1) / 2);
  if (count == 0) {
    x.low &= ~uint64_t{3};  // as aligning x with a multiple of ln 2 would leave it
    return {x, 0};
  }

  const Value n = with_sign(from_unsigned(count), x.sign);
  const Value head = subtract(x, normalise(multiply(n, ln2_head)));  // the product is exact
  return {subtract<Cancellation::kept>(head, multiply(n, ln2_tail)),
          x.is_negative() ? -count : count};
}

}  // namespace

Value exp(Value x) {
  const auto [r, n] = reduce_by_ln2(x);
  return scale(evaluate(exp_fit, r), n);
}

VORN_EXPORT void __xnum_ux_exp__(const Value* x, Value* result) { *result = exp(*x); }

VORN_EXPORT void __xnum_ux_hyperbolic__(Value* x, uint64_t flags, Value* results) {
  const auto has = [flags](uint64_t flag) { return (flags & flag) != 0; };
  const uint32_t sign = has(hyperbolic::even) ? 0 : x->sign;
  x->sign = 0;
  auto [r, n] = reduce_by_ln2(*x);

  if (n == 0) {
    evaluate_as_flagged(r, sinh_fit, cosh_fit, flags & hyperbolic::evaluation_flags, results);
  } else {
    using enum Cancellation;
    const Value sinh_r = evaluate_odd(sinh_fit, r);
    const Value cosh_r = evaluate(cosh_fit, square(r));
    const Value rising = scale(add<kept>(cosh_r, sinh_r), n - 1);
    const Value falling = scale(subtract<kept>(cosh_r, sinh_r), -n - 1);
    const Value term = negate_if(has(hyperbolic::sinh_first), falling);
    results[0] = add<kept>(rising, term);
    if (has(hyperbolic::both)) results[1] = subtract<kept>(rising, term);
    if (has(hyperbolic::quotient)) results[0] = divide(results[0], results[1]);
  }
  results[0].sign = sign;
}

}  // namespace vorn::quad::engine
