// J(n, x) of a double, in 80-bit arithmetic, for every int n. J(-n, x) = J(n, -x) = (-1)^n J(n, x).
//
// Where x is small beside n, the power series; elsewhere below n, the continued fraction and the
// recurrence downward; from n on, the recurrence upward from J0 and J1; and far beyond n, where its
// terms fall from the first, Hankel's expansion. The work is done in round-to-nearest, and only the
// result is rounded in the caller's direction.
#include <vorn/bessel.h>

#include "special/bessel/extended.h"

namespace vorn::bessel {
namespace {

using Long = long double;

// (x/2)^n / n! times the series, for n <= 1753, whose n! is finite.
Long series(uint64_t order, Long x) {
  const Long h = x / 2;
  const Long q = -h * h;
  Long power = 1, factorial = 1, factor = 1;
  for (uint64_t k = 0; k < order; ++k) {
    power *= h;
    factorial *= factor;
    factor += 1;
  }
  Long term = 1, sum = 1;
  for (uint64_t k = 1; k <= 1001; ++k) {
    term = term * q / static_cast<Long>((order + k) * k);
    const Long next = term + sum;
    if (next == sum) break;
    sum = next;
  }
  return (power * sum) / factorial;
}

constexpr Hankel jn_hankel = {1001, HankelStop::exact, false};

Long jn_extended(uint64_t order, Long x) {
  const auto n = static_cast<Long>(order);
  // Beyond x^2 = 8(n + 1), the terms of the series grow before they fall and cancel.
  if (order <= 1753 && static_cast<Long>(0.4) * n > x && x * x <= 8 * (n + 1))
    return series(order, x);
  if (x < n) return by_continued_fraction<Long, __j0l, __j1l, false>(order, x);
  if (x < 20 * n + 1000 || !beyond_hankel_limit(order, x)) {
    const Both start = x < 36 ? Both{__j0l(x), __j1l(x)} : asymptotic_pair<Kind::first>(x);
    return upward(start.zero, start.one, order, x);
  }
  return hankel_extended<Kind::first, jn_hankel>(order, x);
}

}  // namespace

VORN_EXPORT double __libm_jn_ex(int n, double x) {
  const bool reflected = n % 2 != 0 && fp::sign_bit(x) != (n < 0);
  if (!fp::is_finite(x)) return fp::is_nan(x) ? fp::times_one(x) : reflected ? -0.0 : 0.0;
  if (n == 0) return __libm_j0(x);
  if (fp::is_zero(x)) return reflected ? -0.0 : 0.0;
  const uint64_t order = order_of(n);
  const double a = fp::abs(x);
  if (order == 1) return fp::negate_if(reflected, __libm_j1(a));
  // Below the bound, the result is below the normal numbers, and comes out as +0.
  if (a < bound_for(order, 5, jn_zero_bounds, 28.0)) return 0.0;
  const Long value = fp::run_in < fp::Mode::nearest | fp::Mode::extended,
             jn_extended > (order, static_cast<Long>(a));
  return static_cast<double>(fp::negate_if(reflected, value));
}

VORN_ALIAS(__bwr_jn, __libm_jn_ex);

}  // namespace vorn::bessel
