// The parts of a complex value, its conjugate and its projection onto the Riemann sphere. None of
// them does arithmetic, so none raises a flag or quiets a NaN.
#include "complex/simple/projection.h"

namespace vorn::complex {

VORN_EXPORT double creal(Complex<double> z) { return __real__ z; }
VORN_EXPORT float crealf(Complex<float> z) { return __real__ z; }
VORN_EXPORT long double creall(Complex<long double> z) { return __real__ z; }

VORN_EXPORT double cimag(Complex<double> z) { return __imag__ z; }
VORN_EXPORT float cimagf(Complex<float> z) { return __imag__ z; }
VORN_EXPORT long double cimagl(Complex<long double> z) { return __imag__ z; }

VORN_EXPORT Complex<double> conj(Complex<double> z) { return conjugate(z); }
VORN_EXPORT Complex<float> conjf(Complex<float> z) { return conjugate(z); }
VORN_EXPORT Complex<long double> conjl(Complex<long double> z) { return conjugate(z); }

VORN_EXPORT Complex<double> cproj(Complex<double> z) { return projection(z); }
VORN_EXPORT Complex<float> cprojf(Complex<float> z) { return projection(z); }
VORN_EXPORT Complex<long double> cprojl(Complex<long double> z) { return projection(z); }

}  // namespace vorn::complex
