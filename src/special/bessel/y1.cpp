// Y1(x), in 80-bit arithmetic, as Y0 is computed. Below 1.77 it is
//
//   Y1(x) = x R(x^2) + 2/pi (J1(x) ln x - 1/x).
//
// Both y1 and __bwr_y1 work in the caller's rounding direction.
#include <vorn/bessel.h>
#include <vorn/exp_log.h>

#include "special/bessel/extended.h"

namespace vorn::special::bessel {
namespace {

template <Logarithm log>
VORN_INLINE long double small(long double x) {
  const long double pole = -1 / x;
  return x * even_odd(x * x, y1_small) + two_over_pi * (__j1l(x) * logarithm<log>(x) + pole);
}

template <Logarithm log>
VORN_INLINE long double y1_kernel(long double x) {
  if (x > y1_breaks[11]) return asymptotic<Kind::second, 1>(x, __y1q);
  if (x < 1.77L) return small<log>(x);
  if (x < y1_breaks[0]) return quotient(x - y1_centres[0], y1_rational[0]);
  if (x < y1_breaks[1]) return quotient(x - y1_centres[1], y1_rational[1]);
  const std::size_t k = piece_of(x, y1_breaks, 2);
  return even_odd(x - y1_centres[k], y1_pieces[k - 2]);
}

template <Logarithm log, NaNs nans, double (*self)(double)>
VORN_INLINE double y1_of(double x) {
  if (!fp::is_finite(x) || !(x > y1_overflow_limit<double>)) [[unlikely]]
    return y1_rare<double, nans>(x);
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(self, x);
  return static_cast<double>(y1_kernel<log>(x));
}

}  // namespace

VORN_EXPORT long double __y1l(long double x) { return y1_kernel<__libm_log>(x); }
VORN_EXPORT long double __bwr_y1l(long double x) { return y1_kernel<__bwr_log>(x); }

VORN_EXPORT double __libm_y1_ex(double x) {
  return y1_of<__libm_log, NaNs::quieted, __libm_y1_ex>(x);
}
VORN_EXPORT double __bwr_y1(double x) { return y1_of<__bwr_log, NaNs::as_found, __bwr_y1>(x); }

}  // namespace vorn::special::bessel
