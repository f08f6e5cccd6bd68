// asin(x)/pi, by polynomials on a grid (grid.h), in the caller's rounding direction.
#include <vorn/invtrig.h>

#include "invtrig/asin/grid.h"

namespace vorn::invtrig::asin {
namespace {

// x/pi for |x| < 2^-55. It is formed 2^124 times too large, where no part of it underflows, and
// with its sign, so that the caller's direction rounds it the right way.
template <MulAdd mode>
VORN_INLINE double asinpi_linear(double x) {
  if (fp::is_zero(x)) return x;
  constexpr fp::Pair<double> factor = {0x1.45f3068p-2, 0x1.727220aa292dfp-28};  // 1/pi
  constexpr double scale = 0x1p124;
  const double scaled = x * scale;
  const double hi = fp::clear_low_bits<27>(x) * scale;
  const double head = hi * factor.hi;
  const double tail = mul_add<mode>(scaled, factor.lo, (scaled - hi) * factor.hi);
  return fp::copy_sign(unscaled<124>({head, tail}), x);  // a zero keeps the sign of x
}

// asinpi|x| = 1/2 - acospi|x|
template <MulAdd mode, Reciprocal reciprocal>
VORN_INLINE double asinpi_by_half_angle(double x) {
  const auto arc = acospi_by_half_angle<mode, reciprocal>(x, false);
  const double head = subtract_product<mode>(0.5, arc.head, arc.factor);
  const double excess = mul_add<mode>(arc.head, arc.factor, head - 0.5);
  return fp::copy_sign(head - mul_add<mode>(arc.step, arc.slope, arc.rest + excess), x);
}

template <MulAdd mode, Reciprocal reciprocal>
VORN_INLINE double asinpi_piecewise(double x) {
  if (fp::magnitude_in<0x1p-55, grid_end>(x)) {
    const auto [head, factor, rest] = asinpi_on_grid<mode>(x);
    return mul_add<mode>(head, factor, rest);
  }
  if (fp::magnitude_in<grid_end, 1.0>(x)) [[likely]]
    return asinpi_by_half_angle<mode, reciprocal>(x);
  if (fp::magnitude_below<1.0>(x)) return asinpi_linear<mode>(x);
  return magnitude_is<1.0>(x) ? fp::copy_sign(0.5, x) : outside_domain(Error::asinpi_domain, x);
}

}  // namespace

VORN_EXPORT double __libm_asinpi_ex(double x) {
  return asinpi_piecewise<MulAdd::separate, Reciprocal::estimate>(x);
}

VORN_EXPORT double __bwr_asinpi(double x) {
  return asinpi_piecewise<MulAdd::separate, Reciprocal::quotient>(x);
}

VORN_EXPORT VORN_AVX double __libm_asinpi_l9(double x) {
  return asinpi_piecewise<MulAdd::fused, Reciprocal::estimate>(x);
}

}  // namespace vorn::invtrig::asin
