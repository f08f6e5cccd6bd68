// erf(x) for a float, in double arithmetic with one rounding to float at the end.
//
// Below 1 erf(x)/x is a polynomial in x^2; on [1, 2) and [2, 4) erf is a polynomial in
// t = |x|/2^j - 3/2, evaluated in parts so that the long chain of products is halved.
#include <vorn/error_gamma.h>

#include "fp/fp.h"
#include "special/erf/erff_tables.h"

namespace vorn::special::erf {
namespace {

VORN_INLINE double erff_small(double x) {
  const double x2 = x * x;
  const double x4 = x2 * x2;
  const double odd = fp::horner_strided<1, 2>(x4, erff_series) * x2;
  const double even = fp::horner_strided<0, 2>(x4, erff_series);
  return (even + odd) * x;
}

VORN_INLINE double erff_block(float ax) {
  const int binade = fp::exponent(ax);
  const double t = static_cast<double>(fp::with_exponent(ax, 0)) - 1.5;
  const double(&b)[12] = erff_blocks[binade];
  const double t2 = t * t;
  const double t4 = t2 * t2;
  const double high = (((b[11] * t + b[10]) * t2 + b[9] * t) + b[8]) * t4;
  const double middle = ((((b[7] * t + b[6]) * t2 + b[5] * t) + b[4]) + high) * t4;
  return (((b[3] * t + b[2]) * t2 + b[1] * t) + b[0]) + middle;
}

}  // namespace

VORN_EXPORT float __libm_erff_ex(float x) {
  const float sign = fp::sign_bit(x) ? -1.0f : 1.0f;
  if (!fp::is_finite(x)) [[unlikely]]
    return fp::is_nan(x) ? x + x : sign;
  if (!fp::magnitude_below<erff_saturation>(x))
    return static_cast<float>(sign * fp::opaque(1 - 0x1p-53));
  if (fp::magnitude_below<1.0f>(x)) return static_cast<float>(erff_small(x));
  return static_cast<float>(erff_block(fp::abs(x)) * sign);
}

VORN_ALIAS(__bwr_erff, __libm_erff_ex);

}  // namespace vorn::special::erf
