// The arcsine. The baseline rotates to a tabulated midpoint (midpoints.h), and lets only its last
// sum round in the caller's direction. The AVX variants fit asin(x)/x on a grid (grid.h), and round
// to nearest wherever they use it.
#include <vorn/invtrig.h>

#include "invtrig/asin/grid.h"
#include "invtrig/asin/midpoints.h"

namespace vorn::invtrig::asin {
namespace {

constexpr fp::Pair<double> right_angle = half_pi<double>;

// By rotation.

constexpr double complement_from = 0x1.bbp-1;  // just below sqrt(3)/2
constexpr double near_one_from = 0x1.fep-1;

VORN_INLINE fp::Pair<double> asin_by_series(double x) {
  return {x, sum(series_terms<in_radians>(x))};
}

VORN_INLINE fp::Pair<double> asin_by_rotation(double x) {
  const auto [row, sine, rough_sine] = rotate(x);
  const auto [hi, lo] = negate_if(fp::sign_bit(x), midpoint_radians[row]);
  return {hi, sine + higher_terms<in_radians>(rough_sine, lo)};
}

// asin|x| = pi/2 - acos|x|
VORN_INLINE fp::Pair<double> asin_by_complement(double x) {
  const auto [row, sine, opposite] = rotate_complement(fp::abs(x), cosine_of(x));
  const auto [hi, lo] = midpoint_radians[row];
  const auto [head, error] = fp::fast_two_difference(right_angle.hi - hi, sine);
  const double tail = higher_terms<in_radians>(opposite, right_angle.lo - lo) + error;
  return negate_if(fp::sign_bit(x), {head, tail});
}

// asin|x| = pi/2 - asin y, where y < 0.089 takes two more terms than series_terms has.
VORN_INLINE fp::Pair<double> asin_near_one(double x) {
  constexpr double c15 = 0x1.c99999999999ap-7;
  constexpr double c17 = 0x1.7a87878787224p-7;
  const auto [y, y_lo] = cosine_in_two_parts(x);
  const double y2 = y * y;
  const double y3 = y * y2;
  const double y6 = y3 * y3;
  const double last_terms = (c17 * y2 + c15) * (y6 * (y6 * y3));
  const double terms = sum(series_terms<in_radians>(y)) + y_lo;
  const auto [head, error] = fp::fast_two_difference(right_angle.hi, y);
  return negate_if(fp::sign_bit(x), {head, ((right_angle.lo - last_terms) - terms) + error});
}

// |x| < 2^-60 (2^-26 on the grid), |x| >= 1, or a NaN.
VORN_RARE double asin_at_extremes(double x) {
  if (fp::is_subnormal(x)) fp::evaluate(x * x);
  if (fp::magnitude_below<1.0>(x)) return x;
  if (!magnitude_is<1.0>(x)) return outside_domain(Error::asin_domain, x);
  fp::raise_inexact();
  return fp::copy_sign(right_angle.hi, x);
}

// On the grid.

template <MulAdd mode>
VORN_INLINE double asin_on_grid(double x) {
  const auto [row, r] = cell_of(fp::abs(x));
  const CellFit& fit = asin_fits[row];
  return fp::fma(x, fit.value.hi, mul_add<mode>(slope_at<mode>(fit, r), r * x, x * fit.value.lo));
}

template <MulAdd mode>
VORN_INLINE double asin_by_half_angle(double x) {
  const HalfAngle half = half_angle<mode>(x);
  const auto [row, r] = half.cell;
  const CellFit& fit = asin_fits[row];
  const auto [hi, lo] = fit.value;
  const double chord = 2 * half.root;
  const auto [head, error] = add_product(right_angle.hi, -chord, hi);
  const double corrected =
      subtract_product<mode>(right_angle.lo, chord_correction<MulAdd::fused>(half), hi);
  const double tail = subtract_product<mode>(corrected, chord, lo) + error;
  return fp::copy_sign(head + fp::fma(-(r * chord), slope_at<mode>(fit, r), tail), x);
}

template <MulAdd mode>
VORN_INLINE double asin_piecewise(double x) {
  if (fp::magnitude_in<0x1.8p-9, grid_end>(x)) return fp::in_nearest<asin_on_grid<mode>>(x);
  if (fp::magnitude_in<grid_end, 1.0>(x)) [[likely]]
    return fp::in_nearest<asin_by_half_angle<mode>>(x);
  if (fp::magnitude_in<0x1p-26, 1.0>(x)) return asin_quintic<mode>(x);
  // The sign goes on before the rounding, which keeps a directed result within the range.
  if (magnitude_is<1.0>(x)) return rounded(negate_if(fp::sign_bit(x), right_angle));
  return asin_at_extremes(x);
}

}  // namespace

VORN_EXPORT double __libm_asin_ex(double x) {
  if (fp::magnitude_in<0x1p-4, complement_from>(x)) return sum_of_parts<asin_by_rotation>(x);
  if (fp::magnitude_in<complement_from, near_one_from>(x))
    return sum_of_parts<asin_by_complement>(x);
  if (fp::magnitude_in<0x1p-60, 0x1p-4>(x)) return sum_of_parts<asin_by_series>(x);
  if (fp::magnitude_in<near_one_from, 1.0>(x)) return sum_of_parts<asin_near_one>(x);
  return asin_at_extremes(x);
}
VORN_ALIAS(__bwr_asin, __libm_asin_ex);

VORN_EXPORT VORN_AVX double __libm_asin_l9(double x) { return asin_piecewise<MulAdd::fused>(x); }
VORN_EXPORT VORN_AVX double __libm_asin_z0(double x) { return asin_piecewise<MulAdd::separate>(x); }

}  // namespace vorn::invtrig::asin
