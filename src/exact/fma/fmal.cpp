// fmal(x, y, z) = x * y + z, rounded once to 64 bits in the direction of the x87 control word, with
// the flags of that rounding. The sum is made in 32-bit integer words, whatever the precision
// control; only an overflow follows that, as the processor's own does.
#include <vorn/exact.h>

#include "exact/fma/operands.h"

namespace vorn::exact {
namespace {

// An operand that the x87 rejects stands for its NaN, which the tests below would not see in it.
VORN_RARE long double fmal_screened(long double x, long double y, long double z) {
  return fmal(fp::screened_operand(x), fp::screened_operand(y), fp::screened_operand(z));
}

// The x87 chooses among several NaNs, and raises invalid for a signalling one.
VORN_INLINE long double fmal_rare(long double x, long double y, long double z) {
  if (fp::is_invalid_operand(x) || fp::is_invalid_operand(y) || fp::is_invalid_operand(z))
    return fmal_screened(x, y, z);
  if (fp::is_nan(x)) return (x * y) * z;
  if (fp::is_nan(y)) return (y * z) * x;
  if (fp::is_nan(z)) return (z * x) * y;
  if (fp::is_infinite(z) && fp::is_finite(x) && fp::is_finite(y)) return z;
  const long double product = fp::opaque(x) * y;
  // A product that underflowed to zero keeps its own sign.
  if (!fp::is_zero(x) && !fp::is_zero(y) && product == 0) return product;
  return product + z;
}

}  // namespace

VORN_EXPORT long double fmal(long double x, long double y, long double z) {
  if (!is_ordinary_factor(x) || !is_ordinary_factor(y) || !is_ordinary_term(z)) [[unlikely]]
    return at_full_precision<fmal_rare>(x, y, z);
  if (!is_canonical(x) || !is_canonical(y) || !is_canonical(z)) [[unlikely]]
    return fmal(accepted(x), accepted(y), accepted(z));
  return sum_in_words<long double>(operand_of(x), operand_of(y), operand_of(z));
}

}  // namespace vorn::exact
