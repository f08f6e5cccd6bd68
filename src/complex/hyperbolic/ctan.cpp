// tan z = -i tanh(iz), in float, double and long double. The quarter turns change signs only, so
// they raise nothing and leave a NaN as it is.
#include "complex/parts.h"

namespace vorn::complex {

VORN_EXPORT Complex<double> ctan(Complex<double> z) { return rotated<__libm_ctanh>(z); }
VORN_EXPORT Complex<float> ctanf(Complex<float> z) { return rotated<__libm_ctanhf>(z); }
VORN_EXPORT Complex<long double> ctanl(Complex<long double> z) { return rotated<__libm_ctanhl>(z); }

}  // namespace vorn::complex
