// sin z = -i sinh(iz) = i conj(sinh(i conj z)), in float, double and long double: sinh of y + ix
// with its parts swapped, each rounded in the caller's direction as sinh rounds it, an overflow
// included.
#include "complex/parts.h"

namespace vorn::complex {

VORN_EXPORT Complex<double> csin(Complex<double> z) { return swapped_through<__libm_csinh>(z); }
VORN_EXPORT Complex<float> csinf(Complex<float> z) { return swapped_through<__libm_csinhf>(z); }
VORN_EXPORT Complex<long double> csinl(Complex<long double> z) {
  return swapped_through<__libm_csinhl>(z);
}

}  // namespace vorn::complex
