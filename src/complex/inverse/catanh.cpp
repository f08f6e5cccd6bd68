// atanh z = ln((1 + z)/(1 - z))/2 in double and float, in 80-bit arithmetic:
//
//   Re = ln(((1 + x)^2 + y^2) / ((1 - x)^2 + y^2)) / 4,  Im = atan2(2y, 1 - x^2 - y^2) / 2.
//
// Where the quotient is near 1 the real part is atanh(2x / (1 + x^2 + y^2))/2 instead, and near the
// unit circle, where 1 - x^2 - y^2 cancels, the angle is a difference of two arctangents.
#include "complex/inverse/arc.h"

namespace vorn::complex {
namespace {

// The double nearest 0.03.
inline constexpr long double cancels = 0x1.eb851eb851eb8p-6;

VORN_INLINE long double real_part(long double x, long double y2, long double x2) {
  const long double n = (1 + x) * (1 + x) + y2;
  const long double m = (x - 1) * (x - 1) + y2;
  const long double q = fp::abs(n / m);
  if (fp::abs(q - 1) > cancels) return 0.25L * real::log(q);
  return 0.5L * real::atanh(2 * x / ((x2 + y2) + 1));
}

VORN_INLINE Complex<double> ordinary_catanh(double x, double y) {
  const long double wide_x = x;
  const long double wide_y = y;
  const long double x2 = wide_x * wide_x;
  const long double y2 = wide_y * wide_y;
  const long double d = (1 - x2) - y2;
  const long double angle =
      fp::abs(d) < cancels
          ? 0.5L * (real::atan2(wide_y, 1 + wide_x) - real::atan2(-wide_y, 1 - wide_x))
          : 0.5L * real::atan2(2 * wide_y, d);
  const auto im = static_cast<double>(angle);
  // The squares are formed again from the doubles, which cost less to keep across the call than
  // 80-bit values do; the same operations round to the same bits.
  const long double again_x = fp::opaque(x);
  const long double again_y = fp::opaque(y);
  return Complex<double>{
      static_cast<double>(real_part(again_x, again_y * again_y, again_x * again_x)), im};
}

// y = 0 and |x| > 1: the real part alone is computed.
VORN_INLINE Complex<double> beyond_one(double x, double y) {
  const long double wide_x = x;
  return Complex<double>{static_cast<double>(real_part(wide_x, 0, wide_x * wide_x)), y};
}

VORN_RARE Complex<double> catanh_rare(double x, double y) {
  if (fp::is_nan(x)) {
    if (fp::is_finite(y)) return Complex<double>{x * x, x * x};
    if (fp::is_nan(y)) return Complex<double>{x * x, y * y};
    fp::evaluate(x * x);
    return Complex<double>{0, real::atan(y)};
  }
  if (fp::is_infinite(y)) return Complex<double>{sign_of(x) * 0.0, real::atan(y)};
  if (fp::is_nan(y)) {
    if (!is_finite_nonzero(x)) return Complex<double>{sign_of(x) * 0.0, real::atan(y)};
    return Complex<double>{y * y, y * y};
  }
  if (fp::is_infinite(x)) return Complex<double>{sign_of(x) * 0.0, real::asin(sign_of(y))};
  if (fp::is_zero(x)) return Complex<double>{sign_of(x) * 0.0, real::atan(y)};
  // y is zero.
  if (fp::magnitude_below<1.0>(x) || fp::abs(x) == 1)
    return Complex<double>{real::atanh(x), sign_of(y) * 0.0};
  const auto [re, im] = in_extended<beyond_one>(x, y);
  return Complex<double>{re, real::asin(sign_of(y))};
}

// The float function is the double one rounded to float, and the double one lies within 1.1 ulps
// of the value in every direction. For float parts the double estimate below is within 50 ulps,
// with log, log1p and atan2 within 1.06 ulps:
//
// - Im = atan2(2y, d) / 2 with d = (1 - a^2) - b^2 for the larger and the smaller magnitude a and
//   b. The squares are exact, and so is 1 - a^2 for a from 1/8 to 2^25; elsewhere no term cancels.
//   So d is within 2.1 units of 2^-52 relative, and the angle no more than that.
// - Re = log1p(u) / 4 with u = 4x / m, m = (1 - x)^2 + y^2, since n = m + 4x. 1 - x is exact near
//   1 and does not cancel elsewhere, so u is within 5 units of 2^-52 relative, and log1p enlarges
//   that at most 1.5 times for |u| <= 1/2. Beyond, Re = ln(n / m) / 4, within 9 units before the
//   logarithm, which enlarges them at most 2.5 times for n / m outside (1/2, 3/2).
//
// Where each part lies 256 ulps from every float and every midpoint of two, it rounds to float as
// the double result does, and both raise inexact alone: the angle of an ordinary point is never
// exact, and neither rounding comes near the subnormal floats. A u below 2^-50 is left to the
// double function, since one variant of log1p raises underflow there.
constexpr uint64_t estimate_margin = 256;

VORN_INLINE FloatEstimate estimated_catanhf(double x, double y) {
  const double a = fp::abs(x) > fp::abs(y) ? fp::abs(x) : fp::abs(y);
  const double b = fp::abs(x) > fp::abs(y) ? fp::abs(y) : fp::abs(x);
  const double m = (1 - x) * (1 - x) + y * y;
  const double u = 4 * x / m;
  if (fp::magnitude_below<0x1p-50>(u)) return {{}, false};
  const double log_of_quotient =
      fp::magnitude_below<0.5>(u) ? __libm_log1p(u) : __libm_log(((1 + x) * (1 + x) + y * y) / m);
  const double re = 0.25 * log_of_quotient;
  const double im = 0.5 * __libm_atan2(2 * y, (1 - a * a) - b * b);
  return float_estimate<estimate_margin>(re, im);
}

}  // namespace

VORN_EXPORT Complex<double> __libm_catanh_ex(Complex<double> z) {
  return inverse<catanh_rare, ordinary_catanh>(z);
}

VORN_EXPORT Complex<float> __libm_catanhf_ex(Complex<float> z) {
  return through_double_estimated<__libm_catanh, estimated_catanhf>(z);
}

}  // namespace vorn::complex
