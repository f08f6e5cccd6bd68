// tan z = -i tanh(iz) = i conj(tanh(i conj z)), in float, double and long double: tanh of y + ix
// with its parts swapped, each rounded in the caller's direction as tanh rounds it.
#include "complex/parts.h"

namespace vorn::complex {

VORN_EXPORT Complex<double> ctan(Complex<double> z) { return swapped_through<__libm_ctanh>(z); }
VORN_EXPORT Complex<float> ctanf(Complex<float> z) { return swapped_through<__libm_ctanhf>(z); }
VORN_EXPORT Complex<long double> ctanl(Complex<long double> z) {
  return swapped_through<__libm_ctanhl>(z);
}

}  // namespace vorn::complex
