// cdfnorminv(p) for a float, as erfcinvf.h computes it.
#include <vorn/error_gamma.h>

#include "special/erf/erfcinvf.h"

namespace vorn::special::erf {
namespace {

VORN_RARE float cdfnorminvf_outside(float p) {
  if (fp::is_nan(p)) return p * p;
  if (fp::is_infinite(p)) return report(Error::cdfnorminv_infinite, fp::invalid<float>(), p);
  // 2.0 makes the division a double one; narrowing keeps the infinity and its sign, negative at 0
  // and positive at 1.
  if (p == 0 || p == 1)
    return report(Error::cdfnorminv_pole, static_cast<float>((2.0 * p - 1) / fp::opaque(0.0)), p);
  return report(Error::cdfnorminv_domain, fp::invalid<float>(), p);
}

}  // namespace

VORN_EXPORT float __libm_cdfnorminvf_ex(float p) {
  if (fp::is_nan(p) || p <= 0 || p >= 1) [[unlikely]]
    return cdfnorminvf_outside(p);
  // Widening is exact and makes even a subnormal float a normal double, as the logarithm behind
  // erfinvf_of requires of v.
  const double wide = p;
  const bool negative = wide < 0.5;
  // For tiny p the first argument below rounds to -1, so v alone carries p there.
  const double v = negative ? 2 * wide : (1 - wide) + (1 - wide);
  return static_cast<float>(erfinvf_of<Quantile::normal>((wide + wide) - 1, v, negative));
}

VORN_ALIAS(__bwr_cdfnorminvf, __libm_cdfnorminvf_ex);

}  // namespace vorn::special::erf
