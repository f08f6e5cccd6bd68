// sinh x and cosh x for the complex hyperbolic functions, where a tiny x stands for its own sine.
#pragma once

#include "complex/scaling.h"
#include "explog/kernels.h"

namespace vorn::complex {

VORN_INLINE fp::Scaled<fp::Pair<double>> hyperbolic_sine(double x) {
  if (fp::magnitude_below<tiny_limit>(x)) [[unlikely]]
    return scaled_tiny(x);
  fp::Scaled<fp::Pair<double>> sine;
  sine.exponent = __libm_sinh_k64(&sine.value, x);
  return sine;
}

struct HyperbolicWaves {
  fp::Scaled<fp::Pair<double>> cosine;
  fp::Scaled<fp::Pair<double>> sine;
};

// The pairs of __libm_cosh_k64 and hyperbolic_sine. Where both kernels would take e^|x| and e^-|x|
// from the same reduction and polynomial, these are formed once, and combined as the kernels
// combine them; elsewhere the kernels are called.
VORN_INLINE HyperbolicWaves hyperbolic_waves(double x) {
  namespace kernel = explog::hyperbolic::by128ths;
  using explog::hyperbolic::aligned, explog::hyperbolic::times;
  if (fp::magnitude_in<kernel::sinh_series_end, kernel::falling_negligible>(x)) [[likely]] {
    const auto e = kernel::exponentials<explog::Head::truncated>(fp::abs(x));
    const fp::Pair<double> cosine = times(explog::hyperbolic::sum<double>(aligned(e)), 1);
    const fp::Pair<double> sine =
        times(explog::hyperbolic::difference<double>(aligned(e)), explog::hyperbolic::sign_of(x));
    return {{cosine, e.m - 1}, {sine, e.m - 1}};
  }
  HyperbolicWaves waves;
  waves.cosine.exponent = __libm_cosh_k64(&waves.cosine.value, x);
  waves.sine = hyperbolic_sine(x);
  return waves;
}

}  // namespace vorn::complex
