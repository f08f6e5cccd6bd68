// cosh(x + iy) = cosh x cos y + i sinh x sin y and sinh(x + iy) = sinh x cos y + i cosh x sin y, in
// double and float.
//
// The kernels give cosh x and sinh x as pairs with a power of two, and sin y and cos y as pairs;
// each part is the product of two of them, rounded once. So a part overflows or underflows only
// when its own value does, and sinh x of a large x is never formed in double. Where an argument is
// tiny it stands for its own sine, scaled so that it is normal.
#include "complex/hyperbolic/sine.h"
#include "complex/hyperbolic/special_values.h"
#include "trig/kernels.h"

namespace vorn::complex {
namespace {

// From this |x| on, cosh x and sinh x overflow.
inline constexpr double overflowing_x = 2048;

template <Hyperbolic function>
VORN_INLINE Complex<double> ordinary(double x, double y) {
  const auto [cosh_x, sinh_x] = hyperbolic_waves(x);
  fp::Scaled<fp::Pair<double>> sin_y;
  libm_k64_pair cos_y;
  __libm_sincos_k64(&sin_y.value, &cos_y, y);
  cos_y.hi += fp::min_normal<double>;  // for inexact, where the cosine is 1
  sin_y.exponent = 0;
  if (fp::magnitude_below<tiny_limit>(y)) [[unlikely]]
    sin_y = scaled_tiny(y);

  const fp::Scaled<fp::Pair<double>>& real = function == Hyperbolic::cosine ? cosh_x : sinh_x;
  const fp::Scaled<fp::Pair<double>>& imaginary = function == Hyperbolic::cosine ? sinh_x : cosh_x;
  const double re = scaled_product(real.exponent, real.value, cos_y);
  return Complex<double>{
      re, scaled_product(imaginary.exponent + sin_y.exponent, imaginary.value, sin_y.value)};
}

template <Hyperbolic function>
VORN_INLINE Complex<double> hyperbolic(double x, double y) {
  if (!is_ordinary(x, y)) [[unlikely]]
    return function == Hyperbolic::cosine ? ccosh_rare(x, y) : csinh_rare(x, y);
  if (!fp::magnitude_below<overflowing_x>(x)) [[unlikely]]
    return overflowing<function>(x, y);
  return ordinary<function>(x, y);
}

template <Hyperbolic function>
VORN_INLINE Complex<double> hyperbolic_of(Complex<double> z) {
  const auto& [x, y] = z;
  return hyperbolic<function>(x, y);
}

// Rounding to nearest, which the exact products need, in every direction, but for the parts that
// overflow.
template <Hyperbolic function>
VORN_INLINE Complex<double> hyperbolic_to_nearest(Complex<double> z) {
  const auto& [x, y] = z;
  if (!rounds_to_nearest(x, y)) [[unlikely]]
    return in_nearest_but_overflow<hyperbolic_of<function>>(z);
  return hyperbolic<function>(x, y);
}

// The float functions are the double ones rounded to float, and the double ones lie within 1.1
// ulps of the value in every direction. For float parts with |x| < 80, where nothing overflows in
// double, each part below is one product of two values within 1.4 ulps, so within 4 ulps of the
// value. Where each lies 64 ulps from every float and every midpoint of two, it rounds to float
// as the double result does, and both raise inexact alone, since neither comes near the subnormal
// floats.
inline constexpr double estimated_below = 80;
inline constexpr uint64_t estimate_margin = 64;

template <Hyperbolic function>
VORN_INLINE FloatEstimate estimated(double x, double y) {
  if (!fp::magnitude_below<estimated_below>(x)) return {{}, false};
  const double cosh_x = real::cosh(x);
  const double sinh_x = real::sinh(x);
  double sin_y, cos_y;
  __libm_sincos(y, &sin_y, &cos_y);
  if constexpr (function == Hyperbolic::cosine)
    return float_estimate<estimate_margin>(cosh_x * cos_y, sinh_x * sin_y);
  else
    return float_estimate<estimate_margin>(sinh_x * cos_y, cosh_x * sin_y);
}

}  // namespace

VORN_EXPORT Complex<double> __libm_ccosh_ex(Complex<double> z) {
  return hyperbolic_to_nearest<Hyperbolic::cosine>(z);
}

VORN_EXPORT Complex<double> __libm_csinh_ex(Complex<double> z) {
  return hyperbolic_to_nearest<Hyperbolic::sine>(z);
}

VORN_EXPORT Complex<float> __libm_ccoshf_ex(Complex<float> z) {
  return through_double_estimated<__libm_ccosh, estimated<Hyperbolic::cosine>>(z);
}

VORN_EXPORT Complex<float> __libm_csinhf_ex(Complex<float> z) {
  return through_double_estimated<__libm_csinh, estimated<Hyperbolic::sine>>(z);
}

}  // namespace vorn::complex
