// cos z = cosh(iz), in float, double and long double. The quarter turn changes signs only, so it
// raises nothing and leaves a NaN as it is.
#include "complex/parts.h"

namespace vorn::complex {
namespace {

template <auto hyperbolic, class Z>
VORN_INLINE Z cosine(Z z) {
  return hyperbolic(times_i(z));
}

}  // namespace

VORN_EXPORT Complex<double> ccos(Complex<double> z) { return cosine<__libm_ccosh>(z); }
VORN_EXPORT Complex<float> ccosf(Complex<float> z) { return cosine<__libm_ccoshf>(z); }
VORN_EXPORT Complex<long double> ccosl(Complex<long double> z) { return cosine<__libm_ccoshl>(z); }

}  // namespace vorn::complex
