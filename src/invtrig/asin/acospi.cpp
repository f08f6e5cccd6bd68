// acos(x)/pi, by polynomials on a grid (grid.h), in the caller's rounding direction.
#include <vorn/invtrig.h>

#include "invtrig/asin/grid.h"

namespace vorn::invtrig::asin {
namespace {

// Results run from 0 at x = 1 through 0.5 at x = 0 to 1 at x = -1. One piecewise function picks
// the method by magnitude, and both methods round a leading sum, recover its error and add that
// back with the small terms. The exports differ only in the multiply-add and reciprocal modes they
// pass.
constexpr double half_angle_from = 0x1.6a09ep-1;  // just below sqrt(1/2)
constexpr fp::Pair<double> half_turn = {1, 0};

// 1/2 - asinpi x
template <MulAdd mode>
VORN_INLINE double acospi_on_grid(double x) {
  const HalfTurns arc = asinpi_on_grid<mode>(x);
  const double head = subtract_product<mode>(0.5, arc.head, arc.factor);
  // head - 0.5 + head * factor of the arc is what rounding put into head, so it is subtracted
  // again with the rest.
  const double excess = mul_add<mode>(arc.head, arc.factor, head - 0.5);
  return head - (arc.rest + excess);
}

template <MulAdd mode, Reciprocal reciprocal>
VORN_INLINE double acospi_near_one(double x) {
  // The arc takes the sign of x because it is added to a base of 0 or 1: for x = -0.8 it is about
  // -0.2048, giving 0.7952.
  const auto arc = acospi_by_half_angle<mode, reciprocal>(x, fp::sign_bit(x));
  const double base = base_angle<half_turn>(x).hi;
  const double head = mul_add<mode>(arc.head, arc.factor, base);
  const double error = mul_add<mode>(arc.head, arc.factor, base - head);
  return head + mul_add<mode>(arc.step, arc.slope, arc.rest + error);
}

template <MulAdd mode, Reciprocal reciprocal>
VORN_INLINE double acospi_piecewise(double x) {
  if (fp::magnitude_in<0x1p-55, half_angle_from>(x)) return acospi_on_grid<mode>(x);
  if (fp::magnitude_in<half_angle_from, 1.0>(x)) [[likely]]
    return acospi_near_one<mode, reciprocal>(x);
  if (fp::magnitude_below<1.0>(x)) return 0.5;
  if (magnitude_is<1.0>(x)) return base_angle<half_turn>(x).hi;
  return outside_domain(Error::acospi_domain, x);
}

}  // namespace

VORN_EXPORT double __libm_acospi_ex(double x) {
  return acospi_piecewise<MulAdd::separate, Reciprocal::estimate>(x);
}

VORN_EXPORT double __bwr_acospi(double x) {
  return acospi_piecewise<MulAdd::separate, Reciprocal::quotient>(x);
}

VORN_EXPORT VORN_AVX double __libm_acospi_l9(double x) {
  return acospi_piecewise<MulAdd::fused, Reciprocal::estimate>(x);
}

}  // namespace vorn::invtrig::asin
