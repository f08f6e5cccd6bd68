// The arccosine: pi/2 - asin x, except near +-1, where it is measured from 0 or from pi.
//
// The baseline rotates to a tabulated midpoint (midpoints.h), in the caller's rounding direction.
// The AVX variants fit asin(x)/x on a grid (grid.h), and round to nearest wherever they use it.
#include <vorn/invtrig.h>

#include "invtrig/asin/grid.h"
#include "invtrig/asin/midpoints.h"

namespace vorn::invtrig::asin {
namespace {

// Chooses a method by the size of x, so that each one works where it loses least. The baseline
// uses a series below 2^-4, rotation up to about 0.865, rotation of the complement up to about
// 0.992, and a chord series from there to 1. The two AVX entries share acos_piecewise and differ
// only in how they multiply and add. Arguments of magnitude 1 or more, and NaNs, end in
// acos_from_one.
constexpr fp::Pair<double> right_angle = half_pi<double>;
constexpr fp::Pair<double> half_turn = pi<double>;

// |x| >= 1, or a NaN.
VORN_RARE double acos_from_one(double x) {
  if (!magnitude_is<1.0>(x)) return outside_domain(Error::acos_domain, x);
  return fp::sign_bit(x) ? rounded(half_turn) : 0;
}

// By rotation.

constexpr double complement_from = 0x1.bbp-1;  // just below sqrt(3)/2
constexpr double near_one_from = 0x1.fcp-1;

VORN_INLINE double acos_by_series(double x) {
  const auto [lower, upper] = series_terms<in_radians>(x);
  const double head = right_angle.hi - x;
  // What the rounding of head lost: pi/2.hi - x equals head - excess, as |x| is far below pi/2.
  const double excess = x - (right_angle.hi - head);
  return head + (((right_angle.lo - upper) - lower) - excess);
}

// Takes asin x as a midpoint plus a small angle and subtracts both from pi/2. The large difference
// comes last, after the small terms are summed.
VORN_INLINE double acos_by_rotation(double x) {
  const auto [row, sine, rough_sine] = rotate(x);
  const auto [hi, lo] = negate_if(fp::sign_bit(x), midpoint_radians[row]);
  const double tail = higher_terms<-in_radians>(rough_sine, -(lo - right_angle.lo));
  return (tail - sine) - (hi - right_angle.hi);
}

// Finds the angle of |x| from its cosine, then measures from 0 or pi. For x = -0.9 the angle is
// 0.4510, less pi is -2.6906, and the final negation gives 2.6906.
VORN_INLINE double acos_by_complement(double x) {
  const auto [row, sine, opposite] = rotate_complement(x, accurate_cosine_of(x));
  const auto [hi, lo] = midpoint_radians[row];
  const auto& base = base_angle<half_turn>(x);
  const auto [head, error] = fp::fast_two_sum(hi - base.hi, sine);
  const double tail = higher_terms<-in_radians>(opposite, lo - base.lo) + error;
  return fp::negate_if(fp::sign_bit(x), tail + head);
}

VORN_INLINE double acos_near_one(double x) {
  const auto [chord, terms] = chord_series<in_radians>(x);
  const auto& base = base_angle<half_turn>(x);
  const double angle = (((terms.lo - base.lo) + terms.hi) + chord.lo) + chord.hi;
  return fp::negate_if(fp::sign_bit(x), angle - base.hi);
}

// On the grid.

template <MulAdd mode>
VORN_INLINE double acos_on_grid(double x) {
  // The magnitude is enough to find the cell, as asin(x)/x is even. The sign returns through the
  // products with x.
  const auto [row, r] = cell_of(fp::abs(x));
  const CellFit& fit = asin_fits[row];
  const auto [head, error] = add_product(right_angle.hi, -x, fit.value.hi);
  const double tail = subtract_product<mode>(right_angle.lo, x, fit.value.lo) + error;
  return head + subtract_product<mode>(tail, slope_at<mode>(fit, r), r * x);
}

// Uses acos|x| = 2 asin(sqrt((1 - |x|)/2)): for 0.5 the root is 0.5 and twice pi/6 is pi/3. For a
// negative x the chord is negative and is added to pi.
template <MulAdd mode>
VORN_INLINE double acos_by_half_angle(double x) {
  const HalfAngle half = half_angle<mode>(x);
  const auto [row, r] = half.cell;
  const CellFit& fit = asin_fits[row];
  const auto [hi, lo] = fit.value;
  const auto& base = base_angle<half_turn>(x);
  const double sign = sign_of(x);
  const double chord = 2 * sign * half.root;
  const double correction = sign * chord_correction<MulAdd::fused>(half);
  const auto [head, error] = add_product(base.hi, chord, hi);
  const double tail = mul_add<mode>(chord, lo, mul_add<mode>(correction, hi, base.lo));
  return head + (fp::fma(chord * r, slope_at<mode>(fit, r), tail) + error);
}

template <MulAdd mode>
VORN_INLINE double acos_piecewise(double x) {
  if (fp::magnitude_in<0x1.8p-9, grid_end>(x)) return fp::in_nearest<acos_on_grid<mode>>(x);
  if (fp::magnitude_in<grid_end, 1.0>(x)) [[likely]]
    return fp::in_nearest<acos_by_half_angle<mode>>(x);
  if (!fp::magnitude_below<1.0>(x)) return acos_from_one(x);
  // Below 2^-26 the cubic term of asin x is under 2^-80, too small to matter beside pi/2.
  const double arcsine = fp::magnitude_below<0x1p-26>(x) ? x : asin_quintic<mode>(x);
  return (right_angle.lo - arcsine) + right_angle.hi;
}

}  // namespace

VORN_EXPORT double __libm_acos_ex(double x) {
  if (fp::magnitude_in<0x1p-4, complement_from>(x)) return acos_by_rotation(x);
  if (fp::magnitude_in<complement_from, near_one_from>(x)) return acos_by_complement(x);
  if (fp::magnitude_in<0x1p-60, 0x1p-4>(x)) return acos_by_series(x);
  if (fp::magnitude_in<near_one_from, 1.0>(x)) return acos_near_one(x);
  // Below 2^-60, zero included, x cannot be told from 0 beside pi/2.
  return fp::magnitude_below<1.0>(x) ? rounded(right_angle) : acos_from_one(x);
}
VORN_ALIAS(__bwr_acos, __libm_acos_ex);

VORN_EXPORT VORN_AVX double __libm_acos_l9(double x) { return acos_piecewise<MulAdd::fused>(x); }
VORN_EXPORT VORN_AVX double __libm_acos_z0(double x) { return acos_piecewise<MulAdd::separate>(x); }

}  // namespace vorn::invtrig::asin
