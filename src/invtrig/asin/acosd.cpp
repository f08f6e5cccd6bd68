// The arccosine in degrees: 90 - asind x, except near +-1, where it is measured from 0 or from 180.
//
// The baseline expands around tabulated points (taylor.h), and the SSE3 variant rotates to a
// midpoint (midpoints.h). Both work in the caller's rounding direction.
#include <vorn/invtrig.h>

#include "invtrig/asin/midpoints.h"
#include "invtrig/asin/taylor.h"

namespace vorn::invtrig::asin {
namespace {

// Gives the angle in degrees by two independent routes. The baseline takes a linear form below
// 2^-28, expands asind x itself up to 0.5, and expands the half angle from there to 1. The SSE3
// variant has its own ranges, and carries the conversion factor as a head and a rest so that the
// main product loses nothing. Both share acosd_from_one for magnitudes of 1 and more.
constexpr fp::Pair<double> half_turn = {180, 0};

// |x| >= 1, or a NaN.
VORN_RARE double acosd_from_one(double x) {
  if (!magnitude_is<1.0>(x)) return outside_domain(Error::acosd_domain, x);
  return base_angle<half_turn>(x).hi;
}

// By expansion.

VORN_INLINE double base_plus_asind(double factor, double base, Offset offset) {
  // The result is factor * (base + asind), so the callers fold the sign of x into both numbers.
  const auto [row, distance] = offset;
  return expand(factor, base, centre_angles_for_acosd[row], expansions[row], distance);
}

// |x| < 2^-28
VORN_RARE double acosd_linear(double x) {
  // Subtracts at a larger scale and scales back at the end, so x may be tiny or zero.
  return (90 * tiny_scale - sum(scaled_degrees(x))) * tiny_unscale;
}

// By rotation.

constexpr double complement_from = 0x1.bbp-1;  // just below sqrt(3)/2
constexpr double near_one_from = 0x1.fcp-1;
constexpr fp::Pair<double> factor = degrees_per_radian_26;

VORN_INLINE double acosd_by_series(double x) {
  const auto [lower, upper] = series_terms<in_degrees>(x);
  // Clearing 27 of the 53 bits leaves 26, so the product with a 26-bit factor head is exact.
  const auto [hi, lo] = fp::split_by_clearing<27>(x);
  const double linear = hi * factor.hi;
  const double head = 90 - linear;
  const double excess = linear - (90 - head);
  return head + ((((-upper - factor.lo * x) - lo * factor.hi) - lower) - excess);
}

// The conversion of the sine is split into three products, added from the smallest to the largest,
// before the midpoint's distance from 90.
VORN_INLINE double acosd_by_rotation(double x) {
  const auto [row, sine, rough_sine] = rotate(x);
  const auto [hi, lo] = negate_if(fp::sign_bit(x), midpoint_degrees[row]);
  const auto [sine_hi, sine_lo] = fp::split_by_clearing<27>(sine);
  const double tail = higher_terms<-in_degrees>(rough_sine, -lo);
  return (((tail - factor.lo * sine) - sine_lo * factor.hi) - sine_hi * factor.hi) - (hi - 90);
}

VORN_INLINE double acosd_by_complement(double x) {
  const auto [row, sine, opposite] = rotate_complement(x, accurate_cosine_of(x));
  const auto [hi, lo] = midpoint_degrees[row];
  const auto [sine_hi, sine_lo] = fp::split_by_clearing<27>(sine);
  const double base = base_angle<half_turn>(x).hi;
  // Keeps the rounding error of the largest sum, which is added back with the small terms.
  const auto [head, error] = fp::fast_two_sum(hi - base, sine_hi * factor.hi);
  const double terms = higher_terms<-in_degrees>(opposite, lo);
  const double tail = ((terms + factor.lo * sine) + sine_lo * factor.hi) + error;
  return fp::negate_if(fp::sign_bit(x), tail + head);
}

VORN_INLINE double acosd_near_one(double x) {
  const auto [chord, terms] = chord_series<in_degrees>(x);
  // The head keeps 27 bits here, which with 26 bits of the factor still fit in 53.
  const auto [hi, lo] = fp::split_by_clearing<26>(chord.hi);
  const double tail = ((sum(terms) + factor.lo * chord.hi) + chord.lo * factor.hi) + lo * factor.hi;
  const double angle = tail + hi * factor.hi;
  return fp::negate_if(fp::sign_bit(x), angle - base_angle<half_turn>(x).hi);
}

}  // namespace

VORN_EXPORT double __libm_acosd_ex(double x) {
  const double sign = sign_of(x);
  // For x = -0.25 the factor is 1 and the base 90, giving 90 + 14.4775 = 104.4775.
  if (fp::magnitude_in<0x1p-28, 0.5>(x))
    return base_plus_asind(-sign, -90 * sign, offset_of(fp::abs(x)));
  if (fp::magnitude_in<0.5, 1.0>(x)) {
    if (magnitude_is<0.5>(x)) return 90 - 30 * sign;  // exact, as asind.cpp says
    // For x = -0.75 the half-angle sine is 0.35355, or 20.705 degrees. The factor is -2 and the
    // base -90, so the result is 138.59.
    return base_plus_asind(2 * sign, (sign - 1) * 45, offset_of(half_angle_sine(x)));
  }
  return fp::magnitude_below<1.0>(x) ? acosd_linear(x) : acosd_from_one(x);
}
VORN_ALIAS(__bwr_acosd, __libm_acosd_ex);

VORN_EXPORT double __libm_acosd_e7(double x) {
  if (fp::magnitude_in<0x1p-4, complement_from>(x))
    return magnitude_is<0.5>(x) ? 90 - fp::copy_sign(30.0, x) : acosd_by_rotation(x);
  if (fp::magnitude_in<complement_from, near_one_from>(x)) return acosd_by_complement(x);
  if (fp::magnitude_in<0x1p-60, 0x1p-4>(x)) return acosd_by_series(x);
  if (fp::magnitude_in<near_one_from, 1.0>(x)) return acosd_near_one(x);
  // Below 2^-60 the angle differs from 90 by less than half a unit in the last place.
  return fp::magnitude_below<1.0>(x) ? 90 : acosd_from_one(x);
}

}  // namespace vorn::invtrig::asin
