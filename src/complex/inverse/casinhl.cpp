// asinh z in long double, from the arc kernels with the parts exchanged: asinh(x + iy) is
// i asin(y - ix), so its real part is sign(x) acosh A and its imaginary part sign(y) asin B, for
// A and B of (y, x). Zeros, infinities and NaNs go to the real functions, as in double.
#include <vorn/hyperbolic.h>

#include "complex/arc/kernels.h"
#include "complex/parts.h"
#include "complex/real.h"

namespace vorn::complex {
namespace {

VORN_RARE Complex<long double> casinhl_rare(long double x, long double y) {
  if (fp::is_zero(y)) return Complex<long double>{__libm_asinhl(x), y};
  if (fp::is_zero(x) && !fp::is_nan(y)) {
    if (fp::biased_exponent(y) < fp::Format<long double>::bias)
      return Complex<long double>{sign_of(x) * 0.0L, real::asin(y)};
    return Complex<long double>{sign_of(x) * __libm_acoshl(fp::abs(y)), real::asin(sign_of(y))};
  }
  if (fp::is_nan(y)) {
    if (fp::is_finite(x)) return Complex<long double>{y * y, y * y};
    if (fp::is_nan(x)) return Complex<long double>{x * x, y * y};
    return Complex<long double>{sign_of(x) * (x * x), real::atan2(y, fp::abs(x))};
  }
  if (fp::is_infinite(y)) {
    const long double square = fp::is_infinite(x) ? x * x : y * y;
    return Complex<long double>{sign_of(x) * square, real::atan2(y, fp::abs(x))};
  }
  if (fp::is_nan(x)) return Complex<long double>{x * x, x * x};
  return Complex<long double>{sign_of(x) * (x * x), real::atan2(y, fp::abs(x))};  // x is infinite
}

// The kernels see the parts exchanged.
VORN_INLINE Complex<long double> arc_hyperbolic_sine(Complex<long double> z) {
  const auto& [x, y] = z;
  if (!is_plain_ordinary(x, y)) [[unlikely]]
    return casinhl_rare(screened_part(x), screened_part(y));
  const auto [magnitude, angle] = arc::arc_parts<__libm_recacoshl_k80, __libm_recasinl_k80>(y, x);
  return Complex<long double>{sign_of(x) * magnitude, angle};
}

}  // namespace

VORN_EXPORT Complex<long double> __libm_casinhl_ex(Complex<long double> z) {
  return in_extended<arc_hyperbolic_sine>(z);
}

}  // namespace vorn::complex
