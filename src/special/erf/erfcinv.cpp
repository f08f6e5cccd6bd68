// erfcinv(x) = erfinv(1 - x), for 0 < x < 2, as erfcinv.h computes it.
#include <vorn/error_gamma.h>

#include "special/erf/erfcinv.h"

namespace vorn::special::erf {
namespace {

VORN_RARE double erfcinv_outside(double x) {
  if (fp::is_nan(x)) return x * x;
  // The numerator sets the sign of the pole: 1 at x = 0, -1 at x = 2. Infinities fall through to
  // the domain error.
  if (x == 0 || x == 2) return report(Error::erfcinv_pole, (1 - x) / fp::opaque(0.0), x);
  return report(Error::erfcinv_domain, fp::invalid<double>(), x);
}

}  // namespace

VORN_EXPORT double erfcinv(double x) {
  if (fp::is_nan(x) || x <= 0 || x >= 2) [[unlikely]]
    return erfcinv_outside(x);
  const double w = 1 - x;
  const double e = (1 - w) - x;
  // The sign flag is set above 1, where 1 - x is negative; x = 1.75 gives w = -0.75 and v = 0.25.
  return erfinv_of_pair<Quantile::erf>({{w, e}, x > 1 ? 2 - x : x, x > 1});
}

}  // namespace vorn::special::erf
