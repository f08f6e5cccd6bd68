// Phi(x) for a float, by the double algorithm of cdfnorm.h on the widened argument, with the cuts
// of the float format. It rounds once to float at the end.
#include <vorn/error_gamma.h>

#include "special/erf/cdfnorm.h"

namespace vorn::special::erf {

VORN_EXPORT float __libm_cdfnormf_ex(float x) {
  return cdfnorm_of<float, CdfnormLimits{cdfnormf_zero_below, cdfnormf_one_above}>(x);
}

}  // namespace vorn::special::erf
