// The kernels that return a sine and a cosine together, in the caller's rounding direction.
#pragma once

#include "fp/attributes.h"

namespace vorn {

// Returned in two registers, even for float.
template <class T>
struct SineCosine {
  T sine;
  alignas(8) alignas(T) T cosine;
};

static_assert(sizeof(SineCosine<float>) == 16 && sizeof(SineCosine<double>) == 16);

}  // namespace vorn

// Both take any argument, and report nothing.
VORN_EXPORT vorn::SineCosine<double> __libm_sse2_sincos(double x);
VORN_EXPORT vorn::SineCosine<float> __libm_sse2_sincosf(float x);
