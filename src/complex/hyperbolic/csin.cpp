// sin z = -i sinh(iz), in float, double and long double. As sinh is odd and commutes with
// conjugation, that is sinh(y + ix) with its parts swapped: no part is negated after it has been
// rounded, which in a directed mode would round it the other way, an overflow included. The swaps
// raise nothing and leave a NaN as it is.
#include "complex/parts.h"

namespace vorn::complex {
namespace {

template <class Z>
VORN_INLINE Z swapped(const Z& z) {
  const auto [x, y] = parts_of(z);
  return complex_of<Z>(y, x);
}

template <auto hyperbolic, class Z>
VORN_INLINE Z sine(Z z) {
  return swapped(hyperbolic(swapped(z)));
}

}  // namespace

VORN_EXPORT Complex<double> csin(Complex<double> z) { return sine<__libm_csinh>(z); }
VORN_EXPORT Complex<float> csinf(Complex<float> z) { return sine<__libm_csinhf>(z); }
VORN_EXPORT Complex<long double> csinl(Complex<long double> z) { return sine<__libm_csinhl>(z); }

}  // namespace vorn::complex
