// What asinh, acosh and atanh share, besides the logarithm.
#pragma once

#include "quad/explog/log/core.h"

namespace vorn::quad::logarithm {

// From here on, sqrt(x^2 + 1) and sqrt(x^2 - 1) are |x| to 120 bits.
inline constexpr double huge_limit = 0x1p60;

// 2|x|, which need not lie in the range of binary128.
VORN_INLINE Argument twice(Quad x) {
  Argument argument = decompose(x);
  ++argument.exponent;
  return argument;
}

// x + lesser. The four words are added from the smallest up, so that hi is the sum to 64 bits.
VORN_INLINE Pair add_upward(Pair x, Pair lesser) {
  const Pair first = fp::fast_two_sum(x.lo, lesser.lo);
  const Pair second = fp::fast_two_sum(lesser.hi, first.hi);
  const Pair third = fp::fast_two_sum(x.hi, second.hi);
  return finished(third.hi, (first.lo + second.lo) + third.lo);
}

// lead * (1 + t * (c1 + t * (c2 + ...))), where the 1 is far the greatest term.
VORN_INLINE Pair times_series(Pair lead, Pair t, auto... coefficients) {
  return pair::fma_greater(pair::mul(pair::horner(t, coefficients...), t), lead, lead);
}

}  // namespace vorn::quad::logarithm
