// erfcinvf(x) = erfinv(1 - x) and cdfnorminvf(p) = sqrt(2) erfinv(2p - 1) for floats, in double
// arithmetic with one rounding to float at the end.
//
// Both are erfinv(w): below 1/8, w P(w^2); up to 7/8, w P(u)/Q(u) in u = w^2 - 49/64; beyond,
// t P(t)/Q(t) in t = sqrt(-ln v), where v is the distance of the argument from the nearer end of
// its domain.
#pragma once

#include "explog/log/kernels.h"
#include "fp/fp.h"
#include "frame/report.h"
#include "special/erf/erfcinvf_tables.h"

namespace vorn::erfs {

template <int size>
VORN_INLINE double ratio(const RationalOf<size>& f, double u) {
  return fp::horner(u, f.p) / fp::horner(u, f.q);
}

// erfinv(w) times the factor, where w is near 1 or -1 from an |w| of 7/8, and then 1 - |w| is v.
template <bool times_root_two>
VORN_INLINE double erfinvf_of(double w, double v, bool negative) {
  constexpr double factor = times_root_two ? root_two_rounded : 1;
  const double aw = fp::abs(w);
  if (aw >= 0.875) {
    const double t = fp::sqrt(-__libm_log_k32(v));
    const double signed_t = negative ? -t : t;
    return (fp::horner(t, erfcinvf_tail.p) * signed_t * factor) / fp::horner(t, erfcinvf_tail.q);
  }
  if (aw >= 0.125) {
    const double u = (aw + 0.875) * (aw - 0.875);
    return (fp::horner(u, erfcinvf_middle.p) * w * factor) / fp::horner(u, erfcinvf_middle.q);
  }
  return fp::horner(w * w, erfcinvf_central) * w * factor;
}

}  // namespace vorn::erfs
