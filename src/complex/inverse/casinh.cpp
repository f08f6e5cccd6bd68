// asinh z = -i asin(iz) in double and float: the arc sine of -y + ix, turned; arc.h has the method.
#include "complex/inverse/arc.h"

namespace vorn::complex {
namespace {

// arc_parts takes magnitudes only, with |y| as its X and |x| as its Y, so the signs are put back
// at the end.
VORN_INLINE Complex<double> ordinary_casinh(double x, double y) {
  const auto [angle, magnitude] = arc_parts<Arc::sine>(fp::abs(y), fp::abs(x));
  const auto im = static_cast<double>(-angle);
  const auto re = static_cast<double>(magnitude);
  // im holds -asin B, so it is flipped for a positive y: y = 2 turns it positive, y = -2 leaves
  // it.
  return Complex<double>{fp::negate_if(fp::sign_bit(x), re), fp::negate_if(!fp::sign_bit(y), im)};
}

VORN_RARE Complex<double> casinh_rare(double x, double y) {
  if (fp::is_zero(y)) return Complex<double>{real::asinh(x), y};
  // On the imaginary axis the real part is zero up to |y| = 1; beyond, the sign of the zero x
  // picks the side of the cut: x = -0, y = 2 gives -1.317 + i pi/2.
  if (fp::is_zero(x) && !fp::is_nan(y)) {
    if (fp::magnitude_below<1.0>(y)) return Complex<double>{sign_of(x) * 0.0, real::asin(y)};
    return Complex<double>{sign_of(x) * real::acosh(fp::abs(y)), real::asin(sign_of(y))};
  }
  if (fp::is_nan(y)) {
    if (fp::is_infinite(x))
      return Complex<double>{sign_of(x) * (x * x), real::atan2(y, fp::abs(x))};
    if (fp::is_nan(x)) return Complex<double>{x * x, y * y};
    return Complex<double>{y * y, y * y};
  }
  // Comes before the NaN test of x, so that the real part stays infinite. |x| keeps the angle
  // within +-pi/2: two infinities give +-pi/4.
  if (fp::is_infinite(y)) {
    const double re = fp::is_infinite(x) ? x * x : y * y;
    return Complex<double>{sign_of(x) * re, real::atan2(y, fp::abs(x))};
  }
  if (fp::is_nan(x)) return Complex<double>{x * x, x * x};
  return Complex<double>{sign_of(x) * (x * x), real::atan2(y, fp::abs(x))};
}

// arc.h bounds its errors.
VORN_INLINE FloatEstimate estimated_casinhf(double x, double y) {
  // The bound is on x, not y, because x is the Y of arc_parts here.
  if (fp::magnitude_below<smallest_estimated_y>(x)) return {{}, false};
  const auto [angle, magnitude] = arc_parts<Arc::sine, double>(fp::abs(y), fp::abs(x));
  return float_estimate<estimate_margin>(fp::copy_sign(magnitude, x), fp::copy_sign(angle, y));
}

}  // namespace

VORN_EXPORT Complex<double> __libm_casinh_ex(Complex<double> z) {
  return inverse<casinh_rare, ordinary_casinh>(z);
}

VORN_EXPORT Complex<float> __libm_casinhf_ex(Complex<float> z) {
  return through_double_estimated<__libm_casinh, estimated_casinhf>(z);
}

}  // namespace vorn::complex
