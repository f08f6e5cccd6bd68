// J1(x), in 80-bit arithmetic, as J0 is computed; J1(-x) = -J1(x).
//
// Below the first zero of J0 it is a polynomial in x, odd but for small terms of even degree.
#include <vorn/bessel.h>

#include "special/bessel/extended.h"

namespace vorn::special::bessel {

namespace {

VORN_INLINE long double j1_kernel(long double x) {
  if (!(x < j1_breaks[11])) return asymptotic<Kind::first, 1>(x, __j1q);
  if (x < j1_breaks[0]) {
    const long double x2 = x * x;
    return x * fp::horner_strided<0, 2>(x2, j1_first) + x2 * fp::horner_strided<1, 2>(x2, j1_first);
  }
  const std::size_t k = piece_of(x, j1_breaks, 1);
  return even_odd(x - j1_centres[k - 1], j1_pieces[k - 1]);
}

}  // namespace

VORN_EXPORT long double __j1l(long double x) { return j1_kernel(x); }

VORN_EXPORT double __libm_j1_ex(double x) {
  if (!fp::is_finite(x)) return fp::is_nan(x) ? fp::times_one(x) : fp::copy_sign(0.0, x);
  if (fp::magnitude_below<0x1p-57>(x)) return fp::is_zero(x) ? x : half_toward_zero(x);
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_j1_ex, x);
  return fp::negate_if(fp::sign_bit(x), static_cast<double>(j1_kernel(fp::abs(x))));
}

VORN_ALIAS(__bwr_j1, __libm_j1_ex);

}  // namespace vorn::special::bessel
