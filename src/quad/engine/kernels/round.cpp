// Rounding to an integer, by a rule that is a truth table.
#include <algorithm>

#include "quad/engine/kernel_exports.h"
#include "quad/engine/kernels.h"

namespace vorn::quad::engine {

Integer round_to_integer(Value x, IntegerRule rule) {
  // For 2.5 the exponent is 2, so 126 places lie below the unit. From 128 places on, the unit is
  // shifted out to 0 and unit - 1 covers the whole fraction.
  const auto places = static_cast<unsigned>(std::clamp<int64_t>(128 - int64_t{x.exponent}, 0, 256));
  const uint128_t unit = fp::shift_left(uint128_t{1}, places);
  const uint128_t half = fp::shift_left(uint128_t{1}, places - 1);
  const uint128_t dropped = x.fraction() & (unit - 1);
  const uint128_t kept = x.fraction() - dropped;
  const uint64_t low_bits = low_of(fp::shift_right(kept, places));

  // This numbers the bit of the rule that says whether to step away from zero: 2.5 reads bit 1,
  // 3.5 bit 3, -2.5 bit 9.
  const unsigned which = ((dropped & half) != 0 ? 1 : 0) + 2 * (low_bits % 2) +
                         ((dropped & ~half) != 0 ? 4 : 0) + (x.is_negative() ? 8 : 0);
  const bool exact = dropped == 0;
  if ((static_cast<unsigned>(rule) >> which & 1) == 0)
    return {Value::of(x.sign, x.exponent, kept), low_bits, exact};

  const uint128_t raised = kept + unit;
  // The sum is 0 after a carry, as when 3.5 becomes 4 with exponent 3, or when |x| < 1, as when
  // 0.75 becomes 1 with exponent 1.
  if (raised != 0) return {Value::of(x.sign, x.exponent, raised), low_bits + 1, exact};
  return {{x.sign, std::max(x.exponent + 1, 1), top_bit, 0}, low_bits + 1, exact};
}

VORN_EXPORT uint64_t __xnum_ux_rnd_to_int__(const Value* x, uint64_t rule, Value* integer,
                                            Value* remainder, int64_t* exact) {
  // The copy keeps the remainder right even if `integer` points to x.
  const Value argument = *x;
  const Integer rounded = round_to_integer(argument, IntegerRule(rule));
  if (integer) *integer = rounded.value;
  if ((rule & wants_remainder) != 0) *remainder = subtract(argument, rounded.value);
  if (exact) *exact = rounded.exact;
  return rounded.low_bits;
}

}  // namespace vorn::quad::engine
