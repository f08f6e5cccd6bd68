// The exported forms of the five basic operations.
#include "quad/engine/divide.h"
#include "quad/engine/exports.h"

namespace vorn::quad::engine {

VORN_EXPORT int64_t __xnum_ffs_and_shift__(Value* x, int64_t mode) {
  if (mode != load::value) {
    // For an integer, only `high` is read. Negation wraps modulo 2^64, so the most negative
    // integer keeps its bits, which are its magnitude 2^63.
    const bool negative = mode == load::signed_integer && x->high >= top_bit;
    *x = {negative ? minus : 0, 64, negative ? -x->high : x->high, 0};
  }
  const int32_t exponent = x->exponent;
  *x = normalise(*x);
  // The drop in exponent is the shift, 63 for the integer 1. Zero has no leading bit and reports
  // the full width of 128.
  return x->is_zero() ? 128 : exponent - x->exponent;
}

VORN_EXPORT void __xnum_addsub__(const Value* x, const Value* y, int64_t flags, Value* results) {
  const bool magnitudes = (flags & addition::of_magnitudes) != 0;
  const Value first = magnitudes ? abs(*x) : *x;
  // The magnitude is taken before the sign flips, so both flags together give |x| - |y|.
  const Value second = negate_if((flags & addition::subtracts) != 0, magnitudes ? abs(*y) : *y);
  const auto sum_with = [&](Value term) {
    return (flags & addition::unnormalised) != 0 ? add<Cancellation::kept>(first, term)
                                                 : add(first, term);
  };
  results[0] = sum_with(second);
  // The second result is the opposite operation: x + y if the first was x - y. Only then must
  // `results` have room for two.
  if ((flags & addition::both) != 0) results[1] = sum_with(negate(second));
}

VORN_EXPORT void __xnum_multiply__(const Value* x, const Value* y, Value* product) {
  *product = multiply(*x, *y);
}

VORN_EXPORT void __xnum_extended_multiply__(const Value* x, const Value* y, Value* hi, Value* lo) {
  const ExactProduct product = multiply_exactly(*x, *y);
  *lo = product.lo;
  *hi = product.hi;
}

VORN_EXPORT void __xnum_divide__(const Value* x, Value* y, int64_t mode, Value* quotient) {
  // A null x stands for one, which gives the reciprocal of y.
  const Value dividend = x ? *x : one;
  if (!y) {
    *quotient = dividend;
    return;
  }
  // Normalises the caller's own y, which stays changed after the call. It must not be zero.
  if (y->high < top_bit) *y = normalise(*y);
  *quotient = mode == division::short_quotient ? divide_short(dividend, *y) : divide(dividend, *y);
}

}  // namespace vorn::quad::engine
