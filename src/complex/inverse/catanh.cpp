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

VORN_RARE Complex<double> special_catanh(double x, double y) {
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

}  // namespace

VORN_EXPORT Complex<double> __libm_catanh_ex(Complex<double> z) {
  return inverse<special_catanh, ordinary_catanh>(z);
}

VORN_EXPORT Complex<float> __libm_catanhf_ex(Complex<float> z) {
  return through_double<__libm_catanh>(z);
}

}  // namespace vorn::complex
