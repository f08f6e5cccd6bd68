// x without its fraction. Only the SSE4.1 instruction raises inexact.
#include <vorn/exact.h>

#include "exact/rounding/binary_point.h"

namespace vorn::exact {

// Toward zero nothing rounds outward, so the fraction bits are simply cleared: -2.75 gives -2, and
// -0.75 gives -0, keeping its sign.
VORN_EXPORT double __libm_trunc_ex(double x) { return round_silently(x, Rounding::toward_zero); }
VORN_ALIAS(__libm_trunc_e7, __libm_trunc_ex);
VORN_ALIAS(__bwr_trunc, __libm_trunc_ex);
VORN_EXPORT VORN_SSE41 double __libm_trunc_y8(double x) {
  return fp::round_sse41<fp::Toward::zero>(x);
}

VORN_EXPORT float __libm_truncf_ex(float x) { return round_silently(x, Rounding::toward_zero); }
VORN_ALIAS(__bwr_truncf, __libm_truncf_ex);

// From 1 up, an operand without its stored leading bit gives a NaN with invalid.
VORN_EXPORT long double truncl(long double x) { return round_silently(x, Rounding::toward_zero); }

}  // namespace vorn::exact
