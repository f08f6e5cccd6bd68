// Phi(x) for a double, as cdfnorm.h computes it.
#include <vorn/error_gamma.h>

#include "special/erf/cdfnorm.h"

namespace vorn::special::erf {

VORN_EXPORT double __libm_cdfnorm_ex(double x) {
  return cdfnorm_of<double, CdfnormLimits{cdfnorm_zero_below, cdfnorm_one_above}>(x);
}

}  // namespace vorn::special::erf
