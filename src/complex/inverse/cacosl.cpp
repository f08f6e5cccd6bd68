// acos z and acosh z in long double, from the arc kernels: for z = x + iy,
//
//   acos z = acos(sign(x) B) - i sign(y) acosh A,   acosh z = acosh A + i sign(y) acos(sign(x) B).
//
// Zeros, infinities and NaNs go to the real functions, as in double.
#include <vorn/hyperbolic.h>

#include "complex/arc/kernels.h"
#include "complex/parts.h"
#include "complex/real.h"

namespace vorn::complex {
namespace {

// Compares exponents alone, so the sign plays no part: -0.75 has an exponent one below the bias
// and passes, while 1, infinities and NaNs fail.
VORN_INLINE bool is_below_one(const long double& t) {
  return fp::biased_exponent(t) < fp::Format<long double>::bias;
}

VORN_RARE Complex<long double> cacosl_rare(long double x, long double y) {
  // The real part is pi/2 for any y here, even a NaN, so this test has to come before those of y.
  if (fp::is_zero(x)) return Complex<long double>{real::acos(0.0L), -1 * __libm_asinhl(y)};
  if (fp::is_nan(y)) {
    if (fp::is_finite(x)) return Complex<long double>{y * y, y * y};
    return fp::is_infinite(x) ? Complex<long double>{y * y, x * x}
                              : Complex<long double>{x * x, y * y};
  }
  // Must precede the NaN test of x, which would lose the infinite imaginary part. The factor
  // sign(y) folds the angle into [0, pi]: for x = y = -inf, atan2 gives -3pi/4 and the result is
  // 3pi/4 + i inf.
  if (fp::is_infinite(y))
    return Complex<long double>{sign_of(y) * real::atan2(y, x), -sign_of(y) * (y * y)};
  if (fp::is_nan(x)) return Complex<long double>{x * x, x * x};
  if (fp::is_infinite(x) && !fp::is_zero(y))
    return Complex<long double>{sign_of(y) * real::atan2(y, x), -sign_of(y) * (x * x)};
  // y is zero.
  if (is_below_one(x)) return Complex<long double>{real::acos(x), -sign_of(y) * 0.0L};
  // The sign of the zero y picks the side of the cut: x = -2 gives pi - 1.317i for y = +0 and pi +
  // 1.317i for y = -0. An infinite x with y zero ends here too.
  return Complex<long double>{real::acos(sign_of(x)), -sign_of(y) * __libm_acoshl(fp::abs(x))};
}

VORN_RARE Complex<long double> cacoshl_rare(long double x, long double y) {
  if (fp::is_zero(y)) {
    if (fp::is_nan(x)) return Complex<long double>{x * x, x * x};
    if (is_below_one(x)) return Complex<long double>{0, sign_of(y) * real::acos(x)};
    return Complex<long double>{__libm_acoshl(fp::abs(x)), sign_of(y) * real::acos(sign_of(x))};
  }
  // atan2 gives +-pi/2 for either zero x. A NaN y is kept out, since both parts must then be NaN.
  if (fp::is_zero(x) && !fp::is_nan(y))
    return Complex<long double>{__libm_asinhl(fp::abs(y)), real::atan2(y, x)};
  if (fp::is_nan(y)) {
    if (fp::is_finite(x)) return Complex<long double>{y * y, y * y};
    return fp::is_infinite(x) ? Complex<long double>{x * x, real::atan2(y, x)}
                              : Complex<long double>{x * x, y * y};
  }
  if (fp::is_infinite(y))
    return Complex<long double>{fp::is_infinite(x) ? x * x : y * y, real::atan2(y, x)};
  if (fp::is_nan(x)) return Complex<long double>{x * x, x * x};
  // The angle is a zero for x = +inf and +-pi for x = -inf, with the sign of y.
  return Complex<long double>{x * x, real::atan2(y, x)};  // x is infinite
}

VORN_INLINE Complex<long double> arc_cosine(Complex<long double> z) {
  const auto& [x, y] = z;
  if (!is_plain_ordinary(x, y)) [[unlikely]]
    return cacosl_rare(screened_part(x), screened_part(y));
  // Only the sign of y is applied afterwards; x goes in signed, because the angle is acos(sign(x)
  // B).
  const auto [angle, magnitude] = arc::arc_parts<__libm_recacosl_k80, __libm_recacoshl_k80>(x, y);
  return Complex<long double>{angle, -sign_of(y) * magnitude};
}

VORN_INLINE Complex<long double> arc_hyperbolic_cosine(Complex<long double> z) {
  const auto& [x, y] = z;
  if (!is_plain_ordinary(x, y)) [[unlikely]]
    return cacoshl_rare(screened_part(x), screened_part(y));
  // The results come back in the order in which the kernels are named, here the magnitude first;
  // swapping one pair without the other would exchange the parts.
  const auto [magnitude, angle] = arc::arc_parts<__libm_recacoshl_k80, __libm_recacosl_k80>(x, y);
  return Complex<long double>{magnitude, sign_of(y) * angle};
}

}  // namespace

VORN_EXPORT Complex<long double> __libm_cacosl_ex(Complex<long double> z) {
  return in_extended<arc_cosine>(z);
}

VORN_EXPORT Complex<long double> cacoshl(Complex<long double> z) {
  return in_extended<arc_hyperbolic_cosine>(z);
}

}  // namespace vorn::complex
