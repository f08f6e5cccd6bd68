// 10^(x + iy) = 10^x (cos(y ln10) + i sin(y ln10)), in double and float, in the caller's rounding
// direction. general.h has the method.
#include "complex/exp/general.h"

namespace vorn::complex {

VORN_EXPORT Complex<double> __libm_cexp10_ex(Complex<double> z) {
  return general_exp<Base::ten>(__real__ z, __imag__ z);
}

VORN_EXPORT Complex<float> __libm_cexp10f_ex(Complex<float> z) {
  return through_double<__libm_cexp10>(z);
}

}  // namespace vorn::complex
