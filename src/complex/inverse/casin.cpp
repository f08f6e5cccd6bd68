// asin z = -i asinh(iz), in float, double and long double. The quarter turns change signs only, so
// they raise nothing and leave a NaN as it is.
#include "complex/parts.h"

namespace vorn::complex {

VORN_EXPORT Complex<double> casin(Complex<double> z) { return rotated<__libm_casinh>(z); }
VORN_EXPORT Complex<float> casinf(Complex<float> z) { return rotated<__libm_casinhf>(z); }
VORN_EXPORT Complex<long double> casinl(Complex<long double> z) {
  return rotated<__libm_casinhl>(z);
}

}  // namespace vorn::complex
