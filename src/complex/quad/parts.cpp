// The parts, conjugate, projection, polar coordinates and unit vectors of binary128 complex values.
// Errors are hypot's, atan2's and sincos's to report.
#include "complex/quad/arithmetic.h"
#include "complex/simple/projection.h"

namespace vorn::complex::quad {

VORN_EXPORT Quad __crealq(Complex<Quad> z) { return __real__ z; }
VORN_EXPORT Quad __cimagq(Complex<Quad> z) { return __imag__ z; }
VORN_EXPORT Complex<Quad> __conjq(Complex<Quad> z) { return conjugate(z); }
VORN_EXPORT Complex<Quad> __cprojq(Complex<Quad> z) { return projection(z); }

VORN_EXPORT Quad __cabsq(Complex<Quad> z) { return __hypotq(__real__ z, __imag__ z); }
VORN_EXPORT Quad __cargq(Complex<Quad> z) { return __atan2q(__imag__ z, __real__ z); }

VORN_EXPORT Complex<Quad> __cisq(Quad t) {
  const auto [sine, cosine] = sincos(t);
  return Complex<Quad>{cosine, sine};
}

VORN_EXPORT Complex<Quad> __cisdq(Quad t) {
  Quad sine, cosine;
  __sincosdq(t, &sine, &cosine);
  return Complex<Quad>{cosine, sine};
}

}  // namespace vorn::complex::quad
