// erfcinv(x) for a float, as erfcinvf.h computes it.
#include <vorn/error_gamma.h>

#include "special/erf/erfcinvf.h"

namespace vorn::special::erf {
namespace {

VORN_RARE float erfcinvf_outside(float x) {
  if (fp::is_nan(x)) return x * x;
  // Only the two ends of the domain are poles, positive at 0 and negative at 2; infinite arguments
  // are domain errors.
  if (x == 0 || x == 2)
    return report(Error::erfcinv_pole, static_cast<float>((1 - x) / fp::opaque(0.0)), x);
  return report(Error::erfcinv_domain, fp::invalid<float>(), x);
}

}  // namespace

VORN_EXPORT float __libm_erfcinvf_ex(float x) {
  if (fp::is_nan(x) || x <= 0 || x >= 2) [[unlikely]]
    return erfcinvf_outside(x);
  const double wide = x;
  const bool negative = wide > 1;
  // v is taken from the argument, not from 1 - wide, which rounds to 1 for x = 2^-100.
  return static_cast<float>(
      erfinvf_of<Quantile::erf>(1 - wide, negative ? 2 - wide : wide, negative));
}

}  // namespace vorn::special::erf
