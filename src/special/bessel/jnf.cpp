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

// J2(x) = x^2/8 (1 - x^2/12 + ...). Below this bound the second term lies below the last of the
// series' 53 bits, whose sum is then 1: where x^2/8 is a float the double value is that float,
// and no direction would see the value just below it, nor any flag its subnormal.
constexpr float j2_difference_below = 0x1p-25f;

// J2 of a tiny x, as x^2/8, exact in double, less the second term, rounded once in the caller's
// direction; the float that it rounds to in that direction is the function's. Where that float is
// subnormal, its conversion may be exact, but the value never is.
VORN_RARE double j2_tiny_rare(float a) {
  const double square = static_cast<double>(a) * a;
  const double head = square * 0.125;
  const double j2 = head - head * (square * (1.0 / 12));
  if (j2 < fp::min_normal<float>) fp::raise_underflow<float>();
  return j2;
}

}  // namespace

VORN_EXPORT float __libm_jnf_ex(int n, float x) {
  return first_kind_of<float, __libm_j0f, __libm_j1f>(
      n, x, jnf_zero_below, [](uint64_t order, float a) {
        if (order == 2 && a < j2_difference_below) [[unlikely]]
          return j2_tiny_rare(a);
        return fp::in_nearest<jnf_double>(order, static_cast<double>(a));
      });
}

VORN_ALIAS(__bwr_jnf, __libm_jnf_ex);

}  // namespace vorn::special::bessel
