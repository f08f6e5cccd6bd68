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

// J2(x) = x^2/8 (1 - x^2/12 + ...). Between these bounds the second term lies below the last of
// the series' 64 bits, whose sum is then 1: where x^2/8 is a double the 80-bit value is that
// double, and no direction would see the value just below it, nor any flag its subnormal. Below
// the lower bound, J2 lies below half the smallest subnormal and the series' value rounds as the
// function's does.
constexpr double j2_pair_from = 0x1p-540;
constexpr double j2_pair_below = 0x1p-30;

// 2^640 J2(x) as x^2/8, exact, and the rest less the second term: (x 2^320)^2 is exact as a pair,
// and neither its parts nor the term underflow. In round-to-nearest, where the pair is exact.
fp::Pair<double> j2_magnified(double a) {
  const double m = a * 0x1p320;
  const auto [p, e] = fp::two_product(m, m);
  const double head = p * 0.125;
  // The term is 2^-63 of the head or less, and needs only a few bits. The exact pair lies 0 or at
  // least 2^-107 of the head away from every place where a result rounds otherwise, so that every
  // term below 2^-108 of it rounds alike: there it is taken as 2^-110, which neither underflows.
  const double relative = a > 0x1p-54 ? a * a * (1.0 / 12) : 0x1p-110;
  return {head, e * 0.125 - head * relative};
}

// J2 of a tiny x, rounded once in the caller's direction.
VORN_RARE double j2_tiny_rare(double a) {
  return fp::scaled_down_once<640>(fp::in_nearest<j2_magnified>(a));
}

}  // namespace

VORN_EXPORT double __libm_jn_ex(int n, double x) {
  constexpr fp::Mode work_mode = fp::Mode::nearest | fp::Mode::extended;
  return first_kind_of<double, __libm_j0, __libm_j1>(
      n, x, jn_zero_below, [](uint64_t order, double a) {
        if (order == 2 && a < j2_pair_below && a >= j2_pair_from) [[unlikely]]
          return static_cast<Long>(j2_tiny_rare(a));
        return fp::run_in<work_mode, jn_extended>(order, static_cast<Long>(a));
      });
}

VORN_ALIAS(__bwr_jn, __libm_jn_ex);

}  // namespace vorn::special::bessel
