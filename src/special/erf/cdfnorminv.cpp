// cdfnorminv(p) = sqrt(2) erfinv(2p - 1), for 0 < p < 1, as erfcinv.h computes it.
#include <vorn/error_gamma.h>

#include "special/erf/erfcinv.h"

namespace vorn::special::erf {
namespace {

// Infinities are tested before the domain case because they have their own error code. The pole's
// sign comes from 2p - 1: p = 0 divides -1 by zero, p = 1 divides +1.
VORN_RARE double cdfnorminv_outside(double p) {
  if (fp::is_nan(p)) return p * p;
  if (fp::is_infinite(p)) return report(Error::cdfnorminv_infinite, fp::invalid<double>(), p);
  if (p == 0 || p == 1) return report(Error::cdfnorminv_pole, (2 * p - 1) / fp::opaque(0.0), p);
  return report(Error::cdfnorminv_domain, fp::invalid<double>(), p);
}

}  // namespace

VORN_EXPORT double __libm_cdfnorminv_ex(double p) {
  if (fp::is_nan(p) || p <= 0 || p >= 1) [[unlikely]]
    return cdfnorminv_outside(p);
  const double q = p + p;
  const double w = q - 1;
  // Recovers what rounding q - 1 lost: for p = 2^-60, w is -1 and e is 2^-59.
  const double e = q - (w + 1);
  return erfinv_of_pair<Quantile::normal>({{w, e}, p < 0.5 ? q : 2 - q, p < 0.5});
}

VORN_ALIAS(__bwr_cdfnorminv, __libm_cdfnorminv_ex);

}  // namespace vorn::special::erf
