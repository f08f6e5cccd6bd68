// sin z = -i sinh(iz), in float, double and long double. The quarter turns change signs only, so
// they raise nothing and leave a NaN as it is.
#include "complex/parts.h"

namespace vorn::complex {

VORN_EXPORT Complex<double> csin(Complex<double> z) { return rotated<__libm_csinh>(z); }
VORN_EXPORT Complex<float> csinf(Complex<float> z) { return rotated<__libm_csinhf>(z); }
VORN_EXPORT Complex<long double> csinl(Complex<long double> z) { return rotated<__libm_csinhl>(z); }

}  // namespace vorn::complex
