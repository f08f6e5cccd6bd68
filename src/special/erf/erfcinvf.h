// erfcinvf(x) = erfinv(1 - x) and cdfnorminvf(p) = sqrt(2) erfinv(2p - 1) for floats, in double
// arithmetic with one rounding to float at the end.
//
// Both are erfinv(w): below 1/8, w P(w^2); up to 7/8, w P(u)/Q(u) in u = w^2 - 49/64; beyond,
// t P(t)/Q(t) in t = sqrt(-ln v), where v is the distance of the argument from the nearer end of
// its domain.
#pragma once

#include "fp/fp.h"
#include "frame/report.h"
#include "special/erf/erfcinvf_tables.h"
#include "special/erf/quantile.h"

namespace vorn::special::erf {

template <int size>
VORN_INLINE double ratio(const RationalOf<size>& f, double u) {
  return fp::horner(u, f.p) / fp::horner(u, f.q);
}

// sqrt(-ln v), for 0 < v <= 1/8 and normal. With m = 2^-k v in [1, 2) and R[i] m = 1 + r,
// ln v = k ln2 - ln R[i] + ln(1 + r); then with w = -ln v = 2^2h w' and R[j] w' = 1 + r', w' in
// [1, 4), sqrt(w) = 2^h sqrt(1/R[j]) sqrt(1 + r'). |r| and |r'| are below 1/32.
VORN_INLINE double root_of_minus_log(double v) {
  constexpr int row_shift = fp::Format<double>::fraction_bits - 4;
  const auto [l0, l1, l2, l3, l4] = erfcinvf_log_terms;
  const auto [c0, c1, c2, c3, c4] = erfcinvf_root_terms;

  const auto i = static_cast<unsigned>(fp::fraction(v) >> row_shift);
  const double r = erfcinvf_reciprocals[i] * fp::with_exponent(v, 0) - 1;
  const double k = fp::exponent(v);
  const double log_v = (k * erfcinvf_ln2 + erfcinvf_logarithms[i]) +
                       ((((((l4 * r + l3) * r + l2) * r + l1) * r + l0) * r) * r + r);
  const double w = -log_v;

  const int e = fp::exponent(w);
  const int h = e / 2;
  const unsigned odd = e % 2;
  const unsigned j = 16 * odd + static_cast<unsigned>(fp::fraction(w) >> row_shift);
  const double s = erfcinvf_reciprocals[j] * fp::with_exponent(w, static_cast<int>(odd)) - 1;
  return (fp::pow2(h) * erfcinvf_roots[j]) *
         ((((((c4 * s + c3) * s + c2) * s + c1) * s + c0) * s) + 1);
}

// erfinv(w) times the factor, where w is near 1 or -1 from an |w| of 7/8, and then 1 - |w| is v.
template <Quantile quantile>
VORN_INLINE double erfinvf_of(double w, double v, bool negative) {
  constexpr double factor = quantile == Quantile::normal ? root_two_rounded : 1;
  const double aw = fp::abs(w);
  if (aw >= 0.875) {
    const double t = root_of_minus_log(v);
    const double signed_t = negative ? -t : t;
    return (fp::horner(t, erfcinvf_tail.p) * signed_t * factor) / fp::horner(t, erfcinvf_tail.q);
  }
  if (aw >= 0.125) {
    const double u = (aw + 0.875) * (aw - 0.875);
    return (fp::horner(u, erfcinvf_middle.p) * w * factor) / fp::horner(u, erfcinvf_middle.q);
  }
  return fp::horner(w * w, erfcinvf_central) * w * factor;
}

}  // namespace vorn::special::erf
