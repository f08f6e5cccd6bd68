// J(n, x) of a double, in 80-bit arithmetic, for every int n. J(-n, x) = J(n, -x) = (-1)^n J(n, x).
//
// Where x is small beside n, the power series; elsewhere below n, the continued fraction and the
// recurrence downward; from n on, the recurrence upward from J0 and J1; and far beyond n, where its
// terms fall from the first, Hankel's expansion. The work is done in round-to-nearest, and only the
// result is rounded in the caller's direction.
#include <vorn/bessel.h>

#include "special/bessel/extended.h"

namespace vorn::special::bessel {
namespace {

using Long = long double;

constexpr Hankel jn_hankel = {1001, Stop::exact, false};

// The series forms n!, finite in 80 bits up to 1754!, and serves below x = 0.4 n.
constexpr uint64_t series_max_order = 1753;
constexpr Long series_reach = 0.4;

Long jn_extended(uint64_t order, Long x) {
  const auto n = static_cast<Long>(order);
  // Beyond x^2 = 8(n + 1), the terms of the series grow before they fall and cancel.
  if (order <= series_max_order && series_reach * n > x && x * x <= 8 * (n + 1))
    return series<Long, Stop::exact, 1001>(order, x);
  if (x < n) return by_continued_fraction<Long, __j0l, __j1l, Stop::exact>(order, x);
  if (x < upward_slope * n + upward_reach || !beyond_hankel_limit(order, x)) {
    const Both start = x < 36 ? Both{__j0l(x), __j1l(x)} : asymptotic_pair<Kind::first>(x);
    return upward(start.zero, start.one, order, x);
  }
  return hankel_extended<Kind::first, jn_hankel>(order, x);
}

}  // namespace

VORN_EXPORT double __libm_jn_ex(int n, double x) {
  constexpr fp::Mode work_mode = fp::Mode::nearest | fp::Mode::extended;
  return first_kind_of<double, __libm_j0, __libm_j1>(
      n, x, jn_zero_below, [](uint64_t order, double a) {
        return fp::run_in<work_mode, jn_extended>(order, static_cast<Long>(a));
      });
}

VORN_ALIAS(__bwr_jn, __libm_jn_ex);

}  // namespace vorn::special::bessel
