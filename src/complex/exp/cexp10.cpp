// 10^(x + iy) = 10^x (cos(y ln10) + i sin(y ln10)), in double and float, in the caller's rounding
// direction. general.h has the method.
//
// In a directed mode the splits and products that form each part's two halves are exact no longer,
// and what they add can take a part beside a power of two past it, two ulps of the binade below.
// So where x is moderate the halves are formed to nearest, and only their sum, with its scaling
// into the subnormals, is rounded in the caller's direction.
#include "complex/exp/general.h"

namespace vorn::complex {
namespace {

VORN_RARE ExpHalves halves_of(double x, double y) { return exp_halves<Base::ten>(x, y); }

VORN_RARE Complex<double> rounded_once(double x, double y) {
  const auto [re, im] = fp::call_in<fp::Mode::sse_nearest>(halves_of, x, y);
  return flag_subnormal(Complex<double>{rounded(re), rounded(im)});
}

}  // namespace

VORN_EXPORT Complex<double> __libm_cexp10_ex(Complex<double> z) {
  const auto& [x, y] = z;
  if (is_ordinary(x, y) && fp::magnitude_below<fp::pow2(limit_exponent<Base::ten>)>(x) &&
      !fp::holds<fp::Mode::sse_nearest>()) [[unlikely]]
    return rounded_once(x, y);
  return general_exp<Base::ten>(x, y);
}

VORN_EXPORT Complex<float> __libm_cexp10f_ex(Complex<float> z) {
  return through_double<__libm_cexp10>(z);
}

}  // namespace vorn::complex
