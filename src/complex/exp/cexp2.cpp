// 2^(x + iy) = 2^x (cos(y ln2) + i sin(y ln2)), in double and float. general.h has the method.
#include "complex/exp/general.h"

namespace vorn::complex {
VORN_EXPORT Complex<double> __libm_cexp2_ex(Complex<double> z) {
  if (!rounds_to_nearest(__real__ z, __imag__ z)) [[unlikely]]
    return in_nearest_but_overflow<__libm_cexp2_ex>(z);
  return general_exp<Base::two>(__real__ z, __imag__ z);
}

VORN_EXPORT Complex<float> __libm_cexp2f_ex(Complex<float> z) {
  return through_double<__libm_cexp2>(z);
}

}  // namespace vorn::complex
