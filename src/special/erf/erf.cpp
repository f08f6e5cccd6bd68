// erf(x) = 2/sqrt(pi) * integral of e^(-t^2) from 0 to x, an odd function.
//
// Below 1/8 it is an odd series whose two leading terms are pairs; from 1/8 to where erf rounds to
// 1, a polynomial of degree 14 on each quarter binade, whose three leading terms are pairs. Every
// product that must be exact is of halves with 26 bits. The sign is applied last, exactly.
#include <vorn/error_gamma.h>

#include "fp/fp.h"
#include "special/erf/erf_tables.h"

namespace vorn::special::erf {
namespace {

using fp::Pair;

constexpr double scale_up = 0x1p200;
constexpr double scale_down = 0x1p-200;

// A subnormal result of erf, which is inexact for every x but zero, raises underflow even where
// its last step, a scaling by a power of two, happens to be exact.
VORN_INLINE double with_underflow(double result) {
  fp::raise_underflow_if_tiny(result);
  return result;
}

// 2x/sqrt(pi) for |x| < 2^-40, scaled up so that neither the product nor its split underflows.
VORN_RARE double erf_tiny(double x) {
  if (x == 0) return x;
  const double scaled = x * scale_up;
  if (fp::magnitude_below<0x1p-1034>(x))
    return with_underflow((two_by_root_pi_rounded * scaled) * scale_down);
  const auto [hi, lo] = fp::short_product(two_by_root_pi, fp::split<27>(scaled));
  if (!fp::magnitude_below<erf_normal_from>(x)) return (lo + hi) * scale_down;
  // A subnormal result: the high half scales exactly, so the sum rounds once.
  const auto [high, low] = fp::split<27>(hi);
  return with_underflow(high * scale_down + (lo + low) * scale_down);
}

// K ax + A ax^3 + p1 ax^5 + ... + p5 ax^13, for ax < 1/8.
VORN_INLINE double erf_small(double ax) {
  const double x2 = ax * ax;
  const double x3 = ax * x2;
  const double series = fp::horner(x2, erf_odd) * x2 * x3;
  const auto [cube, cube_error] = fp::short_product(cube_coefficient, fp::split<27>(x3));
  const auto [s1, e1] = fp::fast_two_sum(cube, series);
  const auto [linear, linear_error] = fp::short_product(two_by_root_pi, fp::split<27>(ax));
  const auto [s2, e2] = fp::fast_two_sum(linear, s1);
  return s2 + (e2 + (linear_error + (cube_error + e1)));
}

VORN_INLINE double erf_block(double ax) {
  const auto& [scale, offset, c0, c1, c2, c] = erf_blocks[fp::piece_from<0.125, 2>(ax)];
  const double t = ax * scale + offset;
  const double tail = fp::horner(t, c) * t * t * t;

  const Pair<double> th = fp::split<27>(t);
  const auto [p, pl] = fp::short_product(c2, th);
  const auto [sv, ev] = fp::fast_two_sum(c1.hi, p);
  const double lo1 = (pl + ev) + c1.lo;
  const auto [sh, sl] = fp::split<27>(sv);
  const double w = sl + lo1;
  const double m = sh * th.hi;
  const double lo2 = (th.lo * w + sh * th.lo) + th.hi * w;
  const auto [u, e3] = fp::fast_two_sum(c0.hi, m);
  return u + (((lo2 + e3) + c0.lo) + tail);
}

}  // namespace

VORN_EXPORT double __libm_erf_ex(double x) {
  const double sign = fp::sign_bit(x) ? -1.0 : 1.0;
  if (!fp::is_finite(x)) [[unlikely]]
    return fp::is_nan(x) ? x + x : sign;
  if (fp::magnitude_below<0x1p-40>(x)) [[unlikely]]
    return erf_tiny(x);
  const double ax = fp::abs(x);
  if (ax < 0.125) return erf_small(ax) * sign;
  // Exactly 1 in every direction, with inexact.
  if (ax >= erf_saturation) return sign * fp::minimum(1.0, 1.0 + fp::opaque(scale_down));
  return erf_block(ax) * sign;
}

VORN_ALIAS(__bwr_erf, __libm_erf_ex);

}  // namespace vorn::special::erf
