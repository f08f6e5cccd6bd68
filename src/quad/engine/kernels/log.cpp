// log2 x = k + log2((1 + s) / (1 - s)), where x = 2^k m and s = (m - 1) / (m + 1). With m within a
// factor of sqrt(2) of 1, |s| <= 3 - 2 sqrt(2).
#include "quad/engine/kernel_exports.h"
#include "quad/engine/kernels.h"
#include "quad/engine/kernels/log_tables.h"

namespace vorn::quad::engine {

Value log2(Value x) {
  const auto [m, k] = centre_on_one(x);
  const Value s = divide(subtract(m, one), add(m, one));
  return add<Cancellation::kept>(from_integer(k), evaluate_odd(log2_fit, s));
}

VORN_EXPORT int64_t __xnum_ux_log__(Value* x, const Value* factor, Value* result) {
  const bool exact = !factor && x->is_power_of_two();
  const Value logarithm = log2(*x);
  *result = factor ? multiply(logarithm, *factor) : logarithm;
  return !exact;
}

VORN_EXPORT void __xnum_ux_log_poly__(const Value* x, Value* result) {
  *result = multiply(evaluate_odd(log2_fit, *x), ln2);
}

}  // namespace vorn::quad::engine
