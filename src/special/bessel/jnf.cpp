// J(n, x) of a float, in double, by the methods of jn. Convergence is judged on about 33 bits.
#include <vorn/bessel.h>

#include "special/bessel/single.h"

namespace vorn::special::bessel {
namespace {

// The series forms n!, finite in double up to 170!, and serves up to x = 0.6 n.
constexpr uint64_t series_max_order = 170;
constexpr double series_reach = 0.6;

double jnf_double(uint64_t order, double x) {
  const auto n = static_cast<double>(order);
  // Beyond x^2 = 28(n + 1), the terms of the series grow before they fall and cancel.
  if (order <= series_max_order && x <= series_reach * n && x * x <= 28 * (n + 1))
    return series<double, Stop::coarse, 101>(order, x);
  if (x < n) return by_continued_fraction<double, __libm_j0, __libm_j1, Stop::coarse>(order, x);
  if (x < upward_slope * n + upward_reach || !beyond_hankel_limit(order, x)) {
    const FloatBoth start =
        x < 17 ? FloatBoth{__libm_j0(x), __libm_j1(x)} : float_asymptotic_pair<Kind::first>(x);
    return upward(start.zero, start.one, order, x);
  }
  return hankel_double<Kind::first>(order, x);
}

}  // namespace

VORN_EXPORT float __libm_jnf_ex(int n, float x) {
  return first_kind_of<float, __libm_j0f, __libm_j1f>(
      n, x, jnf_zero_below, [](uint64_t order, float a) {
        return fp::in_nearest<jnf_double>(order, static_cast<double>(a));
      });
}

VORN_ALIAS(__bwr_jnf, __libm_jnf_ex);

}  // namespace vorn::special::bessel
