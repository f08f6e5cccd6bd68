// acos z and acosh z in double and float. acosh z = +-i acos z, with the sign that makes its real
// part positive; arc.h has the method.
#include "complex/inverse/arc.h"

namespace vorn::complex {
namespace {

// pi, from the double pair of pi/2.
inline constexpr double half_pi_hi = 0x1.921fb54442d18p0;
inline constexpr double half_pi_lo = 0x1.1a62633145c07p-54;

// The real part of acos z, for x and y finite and non-zero: acos B, turned for a negative x.
template <class W = long double>
VORN_INLINE ArcParts<W> cosine_parts(double x, double y) {
  const auto [angle, magnitude] = arc_parts<Arc::cosine, W>(fp::abs(x), fp::abs(y));
  if (!fp::sign_bit(x)) return {angle, magnitude};
  const W pi = 2 * (static_cast<W>(half_pi_hi) + half_pi_lo);
  return {pi - angle, magnitude};
}

VORN_INLINE Complex<double> ordinary_cacos(double x, double y) {
  const auto [angle, magnitude] = cosine_parts(x, y);
  const auto im = static_cast<double>(fp::sign_bit(y) ? magnitude : -magnitude);
  return Complex<double>{static_cast<double>(angle), im};
}

VORN_INLINE Complex<double> ordinary_cacosh(double x, double y) {
  const auto [angle, magnitude] = cosine_parts(x, y);
  const auto re = static_cast<double>(magnitude);
  // Turned before it is rounded, so that a directed rounding goes the caller's way.
  const auto im = static_cast<double>(fp::sign_bit(y) ? -angle : angle);
  return Complex<double>{fp::abs(re), sign_of(y) * fp::abs(im)};
}

VORN_RARE Complex<double> cacos_rare(double x, double y) {
  if (fp::is_zero(x)) return Complex<double>{real::acos(0.0), fp::negate_if(true, real::asinh(y))};
  if (fp::is_nan(y)) {
    if (fp::is_infinite(x)) return Complex<double>{y * y, x * x};
    if (fp::is_nan(x)) return Complex<double>{x * x, y * y};
    return Complex<double>{y * y, y * y};
  }
  if (fp::is_infinite(y))
    return Complex<double>{sign_of(y) * real::atan2(y, x), -sign_of(y) * (y * y)};
  if (fp::is_nan(x)) return Complex<double>{x * x, x * x};
  if (fp::is_infinite(x))
    return Complex<double>{sign_of(y) * real::atan2(y, x), -sign_of(y) * (x * x)};
  // y is zero.
  if (fp::magnitude_below<1.0>(x)) return Complex<double>{real::acos(x), -sign_of(y) * 0.0};
  return Complex<double>{real::acos(sign_of(x)), -sign_of(y) * real::acosh(fp::abs(x))};
}

VORN_RARE Complex<double> cacosh_rare(double x, double y) {
  if (fp::is_zero(y)) {
    if (fp::is_nan(x)) return Complex<double>{x * x, x * x};
    if (fp::magnitude_below<1.0>(x)) return Complex<double>{0, sign_of(y) * real::acos(x)};
    return Complex<double>{real::acosh(fp::abs(x)), sign_of(y) * real::acos(sign_of(x))};
  }
  if (fp::is_zero(x) && !fp::is_nan(y))
    return Complex<double>{real::asinh(fp::abs(y)), real::atan2(y, x)};
  if (fp::is_nan(y)) {
    if (fp::is_infinite(x)) return Complex<double>{x * x, real::atan2(y, x)};
    if (fp::is_nan(x)) return Complex<double>{x * x, y * y};
    return Complex<double>{y * y, y * y};
  }
  if (fp::is_infinite(y)) {
    const double re = fp::is_infinite(x) ? x * x : y * y;
    return Complex<double>{re, real::atan2(y, x)};
  }
  if (fp::is_nan(x)) return Complex<double>{x * x, x * x};
  return Complex<double>{x * x, real::atan2(y, x)};
}

// arc.h bounds their errors.
VORN_INLINE FloatEstimate estimated_cacosf(double x, double y) {
  if (fp::magnitude_below<smallest_estimated_y>(y)) return {{}, false};
  const auto [angle, magnitude] = cosine_parts<double>(x, y);
  return float_estimate<estimate_margin>(angle, fp::sign_bit(y) ? magnitude : -magnitude);
}

VORN_INLINE FloatEstimate estimated_cacoshf(double x, double y) {
  if (fp::magnitude_below<smallest_estimated_y>(y)) return {{}, false};
  const auto [angle, magnitude] = cosine_parts<double>(x, y);
  return float_estimate<estimate_margin>(fp::abs(magnitude), fp::copy_sign(angle, y));
}

}  // namespace

VORN_EXPORT Complex<double> __libm_cacos_ex(Complex<double> z) {
  return inverse<cacos_rare, ordinary_cacos>(z);
}

VORN_EXPORT Complex<double> __libm_cacosh_ex(Complex<double> z) {
  return inverse<cacosh_rare, ordinary_cacosh>(z);
}

VORN_EXPORT Complex<float> cacosf(Complex<float> z) {
  return through_double_estimated<__libm_cacos, estimated_cacosf>(z);
}
VORN_EXPORT Complex<float> cacoshf(Complex<float> z) {
  return through_double_estimated<__libm_cacosh, estimated_cacoshf>(z);
}

}  // namespace vorn::complex
