// The complex logarithm and square root as Fortran calls them: an imaginary part of -0 counts as
// +0, so that both sides of the negative real axis give the result of its upper side.
#include <vorn/fortran.h>

#include "complex/kernels.h"

namespace vorn::fortran {
namespace {

template <class Z>
VORN_INLINE Z upper_side(Z z) {
  const auto& [x, y] = z;
  if (fp::is_zero(y)) return Z{x, fp::abs(y)};
  return z;
}

}  // namespace

VORN_EXPORT Complex<double> __clog_f90(Complex<double> z) { return __libm_clog(upper_side(z)); }
VORN_EXPORT Complex<float> __clogf_f90(Complex<float> z) { return __libm_clogf(upper_side(z)); }
VORN_EXPORT Complex<Quad> __clogq_f90(Complex<Quad> z) { return __clogq(upper_side(z)); }
VORN_EXPORT Complex<double> __csqrt_f90(Complex<double> z) { return __libm_csqrt(upper_side(z)); }
VORN_EXPORT Complex<float> __csqrtf_f90(Complex<float> z) { return __libm_csqrtf(upper_side(z)); }
VORN_EXPORT Complex<Quad> __csqrtq_f90(Complex<Quad> z) { return __csqrtq(upper_side(z)); }

}  // namespace vorn::fortran
