// Y0(x), in 80-bit arithmetic. Below 0.6 it is
//
//   Y0(x) = R(x^2) + 2/pi J0(x) ln x,
//
// with R a polynomial; up to the twelfth zero of Y1, polynomials about the zeros of Y0 and about a
// few points between them; beyond it the asymptotic form, and where that cancels the binary128
// function. y0 works in round-to-nearest, __bwr_y0 in the caller's direction.
#include <vorn/bessel.h>
#include <vorn/exp_log.h>

#include "special/bessel/extended.h"

namespace vorn::special::bessel {
namespace {

template <Logarithm log>
VORN_INLINE long double small(long double x) {
  return even_odd(x * x, y0_small) + (two_over_pi * __j0l(x)) * logarithm<log>(x);
}

template <Logarithm log>
VORN_INLINE long double y0_kernel(long double x) {
  if (x > y0_breaks[11]) return asymptotic<Kind::second, 0>(x, __y0q);
  if (x < 0.6L) return small<log>(x);
  if (x < 1.2L) return quotient(x - y0_centres[0], y0_near_first);
  if (x < y0_breaks[0]) return even_odd(x - 1.2L, y0_from_1_2);
  if (x < 3) return even_odd(x - 3, y0_to_3);
  if (x < 3.875L) return even_odd(x - 3.875L, y0_to_3_875);
  if (x <= y0_breaks[1]) return even_odd(x - y0_centres[1], y0_about_second);
  if (x < y0_breaks[2]) return even_odd(x - y0_centres[2], y0_about_third);
  const std::size_t k = piece_of(x, y0_breaks, 3);
  return even_odd(x - y0_centres[k], y0_pieces[k - 3]);
}

template <Logarithm log, fp::Mode mode, NaNs nans, double (*self)(double)>
VORN_INLINE double y0_of(double x) {
  if (!fp::is_finite(x) || !(x > 0)) [[unlikely]]
    return second_kind_special<double, nans>(x);
  if (!fp::holds<mode>()) [[unlikely]]
    return fp::call_in<mode>(self, x);
  return static_cast<double>(y0_kernel<log>(x));
}

}  // namespace

VORN_EXPORT long double __y0l(long double x) { return y0_kernel<__libm_log>(x); }
VORN_EXPORT long double __bwr_y0l(long double x) { return y0_kernel<__bwr_log>(x); }

VORN_EXPORT double __libm_y0_ex(double x) {
  return y0_of < __libm_log, fp::Mode::nearest | fp::Mode::extended, NaNs::quieted,
         __libm_y0_ex > (x);
}

VORN_EXPORT double __bwr_y0(double x) {
  return y0_of<__bwr_log, fp::Mode::extended, NaNs::as_found, __bwr_y0>(x);
}

}  // namespace vorn::special::bessel
