// J(n, x) of a float, in double, by the methods of jn. Convergence is judged on about 33 bits.
#include <vorn/bessel.h>

#include "special/bessel/single.h"

namespace vorn::bessel {
namespace {

// (x/2)^n / n! times the series, for n <= 170, whose n! is finite.
double series(uint64_t order, double x) {
  const double h = x / 2;
  const double q = -h * h;
  double power = 1, factorial = 1, factor = 1;
  for (uint64_t k = 0; k < order; ++k) {
    power *= h;
    factorial *= factor;
    factor += 1;
  }
  double term = 1, sum = 1, last = 1;
  for (uint64_t k = 1; k <= 101; ++k) {
    term = term * q / static_cast<double>((order + k) * k);
    sum += term;
    const double rounded = coarse(sum);
    if (rounded == last) break;
    last = rounded;
  }
  return (power * sum) / factorial;
}

double jnf_double(uint64_t order, double x) {
  const auto n = static_cast<double>(order);
  // Beyond x^2 = 28(n + 1), the terms of the series grow before they fall and cancel.
  if (order <= 170 && x <= 0.6 * n && x * x <= 28 * (n + 1)) return series(order, x);
  if (x < n) return by_continued_fraction<double, __libm_j0, __libm_j1, true>(order, x);
  if (x < 20 * n + 1000 || !beyond_hankel_limit(order, x)) {
    const FloatBoth start =
        x < 17 ? FloatBoth{__libm_j0(x), __libm_j1(x)} : float_asymptotic_pair<true>(x);
    return upward(start.zero, start.one, order, x);
  }
  return hankel_double<true>(order, x);
}

}  // namespace

VORN_EXPORT float __libm_jnf_ex(int n, float x) {
  const bool reflected = n % 2 != 0 && fp::sign_bit(x) != (n < 0);
  if (!fp::is_finite(x)) return fp::is_nan(x) ? fp::times_one(x) : reflected ? -0.0f : 0.0f;
  if (n == 0) return __libm_j0f(x);
  if (fp::is_zero(x)) return reflected ? -0.0f : 0.0f;
  const uint64_t order = order_of(n);
  const float a = fp::abs(x);
  if (order == 1) return fp::negate_if(reflected, __libm_j1f(a));
  // Below the bound, the result is below the normal numbers, and comes out as +0.
  if (a < bound_for(order, 3, jnf_zero_bounds, 7.0f)) return 0.0f;
  const double value = fp::in_nearest<jnf_double>(order, static_cast<double>(a));
  return static_cast<float>(fp::negate_if(reflected, value));
}

VORN_ALIAS(__bwr_jnf, __libm_jnf_ex);

}  // namespace vorn::bessel
