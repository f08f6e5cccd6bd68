// (1 + x)^n = e^(n * ln(1 + x)) in binary128: what one unit grows to in n periods at the rate x.
#include <vorn/quad_exp_log.h>

#include "quad/explog/power/exponential.h"
#include "quad/explog/power/interest.h"
#include "quad/explog/power/result.h"

namespace vorn::quad::power {
namespace {

// Whether the result is below 1.
VORN_INLINE bool shrinks(Quad x, Quad n) { return fp::sign_bit(x) != fp::sign_bit(n); }

// Where x <= -1, or x or n is zero, infinite or a NaN.
VORN_RARE Quad compound_rare(Quad x, Quad n) {
  if (fp::is_zero(n)) {
    signal_if_signalling(x);
    return one;
  }
  if (fp::is_nan(x) || fp::is_nan(n)) return larger_nan(x, n);
  if (fp::is_zero(x)) return one;

  if (at_most_minus_one(x)) {
    if (!is_unit(x)) return outside_domain(Error::compound_domain, x, n);
    if (fp::sign_bit(n) && fp::is_finite(n)) return pole_error(Error::compound_pole, false, x, n);
  } else if (fp::is_finite(x)) {
    fp::raise_inexact();
  }
  return shrinks(x, n) ? zero : infinity;
}

// One period at the largest finite rate. The error of the logarithm must not decide whether this
// overflows.
VORN_RARE Quad largest_rate_once(Rounding direction, Quad x, Quad n) {
  fp::raise_inexact();
  const Quad result = nudge_away(x, direction);
  return fp::is_finite(result) ? result : overflow_error(Error::compound_overflow, result, x, n);
}

VORN_RARE Quad compound_rare_range(Rounding direction, Quad x, Quad n) {
  if (shrinks(x, n))
    return underflow_error(Error::compound_underflow, underflowed(false, direction), x, n);
  return overflow_error(Error::compound_overflow, overflowed(false, direction), x, n);
}

Quad compoundq(Rounding direction, Quad x, Quad n) {
  signal_subnormal_operands(x, n);
  if (!is_regular(x) || !is_regular(n) || at_most_minus_one(x)) [[unlikely]]
    return compound_rare(x, n);
  if (fp::bits(x) == Format::max_finite && fp::bits(n) == fp::bits(one)) [[unlikely]]
    return largest_rate_once(direction, x, n);

  const Growth growth = growth_of(x, n);
  if (growth.exponent >= out_of_range_exponent) [[unlikely]]
    return compound_rare_range(direction, x, n);
  if (growth.exponent < least_growth_exponent) [[unlikely]]
    return beside_one(shrinks(x, n), direction);

  const fp::Scaled<Pair> factor = exp_scaled(multiplied_out(growth, fp::sign_bit(n)));
  return check_range(round_and_signal(exact_sum(factor), direction), Error::compound_overflow,
                     Error::compound_underflow, x, n);
}

}  // namespace

VORN_EXPORT Quad __libm___compoundq_ex(Quad x, Quad n) { return in_frame<compoundq>(x, n); }
VORN_ALIAS(__libm___compoundq_e7, __libm___compoundq_ex);

}  // namespace vorn::quad::power
