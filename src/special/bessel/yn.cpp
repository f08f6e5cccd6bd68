// Y(n, x) of a double, in 80-bit arithmetic, for every int n. Y(-n, x) = (-1)^n Y(n, x).
//
// The recurrence upward from Y0 and Y1 is stable; far beyond n, where its terms fall from the
// first, Hankel's expansion is shorter. yn works in round-to-nearest and rounds its result in the
// caller's direction; __bwr_yn works in the caller's direction throughout.
#include <vorn/bessel.h>

#include "special/bessel/extended.h"

namespace vorn::special::bessel {
namespace {

using Long = long double;

constexpr Hankel yn_hankel = {101, Stop::exact, false};

template <Long (*y0)(Long), Long (*y1)(Long)>
Long yn_extended(uint64_t order, Long x) {
  const auto n = static_cast<Long>(order);
  if (x < upward_slope * n + upward_reach || !beyond_hankel_limit(order, x)) {
    const Both start = x < 36 ? Both{y0(x), y1(x)} : asymptotic_pair<Kind::second>(x);
    return upward(start.zero, start.one, order, x);
  }
  return hankel_extended<Kind::second, yn_hankel>(order, x);
}

template <fp::Mode mode, double (*y0)(double), double (*y1)(double), Long (*y0l)(Long),
          Long (*y1l)(Long)>
VORN_INLINE double yn_of(int n, double x) {
  return second_kind_of<double, y0, y1, Reflect::after_rounding>(
      n, x, yn_overflow_below, [](uint64_t order, double a) {
        return fp::run_in<mode, yn_extended<y0l, y1l>>(order, static_cast<Long>(a));
      });
}

}  // namespace

VORN_EXPORT double __libm_yn_ex(int n, double x) {
  return yn_of < fp::Mode::nearest | fp::Mode::extended, __libm_y0, __libm_y1, __y0l,
         __y1l > (n, x);
}

VORN_EXPORT double __bwr_yn(int n, double x) {
  return yn_of<fp::Mode::extended, __bwr_y0, __bwr_y1, __bwr_y0l, __bwr_y1l>(n, x);
}

}  // namespace vorn::special::bessel
