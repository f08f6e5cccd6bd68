// sinh x in binary128: an odd polynomial below 1/4, and the exponentials of hyperbolic.h above.
#include <vorn/quad_exp_log.h>

#include "quad/explog/exp/hyperbolic.h"

namespace vorn::quad::hyperbolic {
namespace {

// sinhq sorts x by magnitude into three ways. Below 1/4, sinh_small adds a correction to x itself,
// so that no nearly equal exponentials are subtracted. Up to overflow_limit the result is built
// from e^|x|, and NaNs, infinities and larger arguments end in sinh_huge.
constexpr double series_limit = 0.25;

// (sinh x - x) / x^3 in x^2
constexpr Series<6, 4> long_series = {{{0x1.5555555555555556p-3L, -0x1.5555555555555564p-68L},
                                       {0x1.1111111111111112p-7L, -0x1.dddddddddddae60cp-72L},
                                       {0x1.a01a01a01a01a01ap-13L, 0x1.a01a0138fdaea512p-85L},
                                       {0x1.71de3a556c7338fap-19L, 0x1.58392cbd3a4e2534p-84L},
                                       {0x1.ae64567f544e38fep-26L, 0x1.c9f6dc782c5a2e18p-92L},
                                       {0x1.6124613a86d097fap-33L, -0x1.c546100c52cba54p-98L}},
                                      {0x1.ae7f3e733b7c77aep-41L, 0x1.952c770373887c28p-49L,
                                       0x1.2f49af8f52eda4e6p-57L, 0x1.71f9c3ad399b8f22p-66L}};

[[gnu::noinline]] Quad sinh_small(Rounding direction, Quad x) {
  // Here x^3 / 6 is too small to reach the last place, so the result is x, moved at most by the
  // rounding direction.
  if (fp::magnitude_below<tiny_limit>(x)) return just_beyond(x, direction);
  const Pair parts = split(x);
  const Pair square = pair::sqr(parts);
  if (fp::magnitude_below<short_series_limit>(x))
    return to_quad(odd_series(short_sinh_series, parts, square), direction);
  // For x = 0.125 the first correction is x^3 / 6 = 0.00032552, and the higher terms bring the sum
  // to 0.12532577.
  return to_quad(odd_series(long_series, parts, square), direction);
}

VORN_RARE Quad sinh_huge(Rounding direction, Quad x) {
  if (fp::is_nan(x)) return quieted(x);
  // This must precede the overflow report: an infinite x has an exact infinite result, which is no
  // error.
  if (fp::is_infinite(x)) return x;
  return overflow_error(Error::sinh_overflow, overflowed(fp::sign_bit(x), direction), x);
}

Quad sinhq(Rounding direction, Quad x) {
  if (fp::magnitude_below<series_limit>(x)) return sinh_small(direction, x);
  if (!in_window<series_limit, overflow_limit>(x)) [[unlikely]]
    return sinh_huge(direction, x);

  // The error code goes along for a result that overflows although x lies within the window.
  return from_exponentials<Function::sinh>(direction, x, Error::sinh_overflow);
}

}  // namespace

VORN_EXPORT Quad __libm___sinhq_ex(Quad x) { return in_frame<sinhq>(x); }
VORN_ALIAS(__libm___sinhq_e7, __libm___sinhq_ex);

}  // namespace vorn::quad::hyperbolic
