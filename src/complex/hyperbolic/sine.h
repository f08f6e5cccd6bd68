// sinh x for the complex hyperbolic functions, where a tiny x stands for its own value.
#pragma once

#include "complex/scaling.h"
#include "explog/hyperbolic/kernels.h"

namespace vorn::complex {

VORN_INLINE Scaled<double> hyperbolic_sine(double x) {
  if (fp::magnitude_below<tiny_limit>(x)) [[unlikely]]
    return scaled_tiny(x);
  Scaled<double> sine;
  sine.exponent = __libm_sinh_k64(&sine.pair, x);
  return sine;
}

}  // namespace vorn::complex
