// tan z = i conj(tanh(i conj z)), in float, double and long double, where i conj(x + iy) = y + ix.
// The parts only change places, so each is rounded in the caller's direction as tanh rounds it: a
// quarter turn, tan z = -i tanh(iz), would negate a part after its rounding, which would round it
// the other way. Nothing is raised, and a NaN stays as it is.
#include "complex/parts.h"

namespace vorn::complex {
namespace {

template <class Z>
VORN_INLINE Z swapped(const Z& z) {
  const auto [x, y] = parts_of(z);
  return complex_of<Z>(y, x);
}

template <auto hyperbolic, class Z>
VORN_INLINE Z tangent(Z z) {
  return swapped(hyperbolic(swapped(z)));
}

}  // namespace

VORN_EXPORT Complex<double> ctan(Complex<double> z) { return tangent<__libm_ctanh>(z); }
VORN_EXPORT Complex<float> ctanf(Complex<float> z) { return tangent<__libm_ctanhf>(z); }
VORN_EXPORT Complex<long double> ctanl(Complex<long double> z) { return tangent<__libm_ctanhl>(z); }

}  // namespace vorn::complex
