// cos z = cosh(iz), sin z = -i sinh(iz) and tan z = -i tanh(iz), in float, double and long double.
// The quarter turns change signs only, so they raise nothing and leave a NaN as it is.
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
VORN_EXPORT Complex<double> csin(Complex<double> z) { return rotated<__libm_csinh>(z); }
VORN_EXPORT Complex<float> csinf(Complex<float> z) { return rotated<__libm_csinhf>(z); }
VORN_EXPORT Complex<double> ctan(Complex<double> z) { return rotated<__libm_ctanh>(z); }
VORN_EXPORT Complex<float> ctanf(Complex<float> z) { return rotated<__libm_ctanhf>(z); }
VORN_EXPORT Complex<long double> ccosl(Complex<long double> z) { return cosine<__libm_ccoshl>(z); }
VORN_EXPORT Complex<long double> csinl(Complex<long double> z) { return rotated<__libm_csinhl>(z); }
VORN_EXPORT Complex<long double> ctanl(Complex<long double> z) { return rotated<__libm_ctanhl>(z); }

}  // namespace vorn::complex
