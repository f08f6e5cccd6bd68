// The polar coordinates of a complex value. Errors are hypot's and atan2's to report.
#include <vorn/invtrig.h>
#include <vorn/power.h>

#include "complex/parts.h"

namespace vorn::complex {

VORN_EXPORT double cabs(Complex<double> z) { return __libm_hypot(__imag__ z, __real__ z); }
VORN_EXPORT float cabsf(Complex<float> z) { return static_cast<float>(cabs(widen(z))); }
VORN_EXPORT long double cabsl(Complex<long double> z) {
  return __libm_hypotl(__imag__ z, __real__ z);
}

VORN_EXPORT double carg(Complex<double> z) { return __libm_atan2(__imag__ z, __real__ z); }
VORN_EXPORT float cargf(Complex<float> z) { return static_cast<float>(carg(widen(z))); }
VORN_EXPORT long double __libm_cargl_ex(Complex<long double> z) {
  return __libm_atan2l(__imag__ z, __real__ z);
}

}  // namespace vorn::complex
