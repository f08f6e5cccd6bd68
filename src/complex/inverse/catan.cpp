// atan z = -i atanh(iz), in float, double and long double. The quarter turns change signs only, so
// they raise nothing and leave a NaN as it is.
#include "complex/parts.h"

namespace vorn::complex {

VORN_EXPORT Complex<double> catan(Complex<double> z) { return rotated<__libm_catanh>(z); }
VORN_EXPORT Complex<float> catanf(Complex<float> z) { return rotated<__libm_catanhf>(z); }
VORN_EXPORT Complex<long double> catanl(Complex<long double> z) {
  return rotated<__libm_catanhl>(z);
}

}  // namespace vorn::complex
