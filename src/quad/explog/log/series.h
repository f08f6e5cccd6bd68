// log(1 + f) = c1 * f + c2 * f^2 + ... in a base b other than e, with ck near (-1)^(k+1) / (k ln
// b).
#pragma once

#include "quad/multiword/pair.h"

namespace vorn::quad::logarithm {

// From c1 up. The terms of the trailing coefficients are so small that 64 bits do for them.
template <int pairs, int singles>
struct Coefficients {
  Pair leading[pairs];
  long double trailing[singles];
};

// For the r of a reduction.
VORN_INLINE Pair reduced_series(Pair r, const Coefficients<3, 3>& c) {
  const auto& [c1, c2, c3] = c.leading;
  const long double rest = fp::horner(r.hi, c.trailing) * r.hi * r.hi;
  const Pair from_second = pair::horner(r, c2, c3);
  return pair::mul(pair::horner(r, c1, finished(from_second.hi, from_second.lo + rest)), r);
}

// For |f| <= outer_reach.
template <const Coefficients<7, 5>& c>
Pair outer_series(Pair f) {
  const auto& [c1, c2, c3, c4, c5, c6, c7] = c.leading;
  const auto& [c8, c9, c10, c11, c12] = c.trailing;
  const long double f2 = f.hi * f.hi;
  const long double rest = ((c10 * f.hi + c9) * f2 + (c12 * f.hi + c11) * (f2 * f2)) + c8 * f.hi;
  return pair::mul(pair::horner(f, c1, c2, c3, c4, c5, c6, Pair{c7.hi, rest + c7.lo}), f);
}

// For |f| <= inner_reach.
template <const Coefficients<5, 4>& c>
Pair inner_series(Pair f) {
  const auto& [c1, c2, c3, c4, c5] = c.leading;
  const auto& [c6, c7, c8, c9] = c.trailing;
  const long double f2 = f.hi * f.hi;
  const long double rest = (c7 * f.hi + c6) * f2 + (c9 * f.hi + c8) * (f2 * f2);
  return pair::mul(pair::horner(f, c1, c2, c3, Pair{c4.hi, rest + c4.lo}, c5), f);
}

}  // namespace vorn::quad::logarithm
