// The arcsine in degrees. The baseline expands around tabulated points (taylor.h), in the caller's
// rounding direction. The SSE3 variant rotates to a midpoint (midpoints.h), and lets only its last
// operation round in the caller's direction.
#include <vorn/invtrig.h>

#include "invtrig/asin/midpoints.h"
#include "invtrig/asin/taylor.h"

namespace vorn::invtrig::asin {
namespace {

// Besides 0 and 1, 1/2 is the one argument whose arcsine in degrees is rational, and no method
// reaches its 30 degrees exactly: each takes it apart.

// |x| >= 1, or a NaN.
VORN_RARE double asind_from_one(double x) {
  return magnitude_is<1.0>(x) ? fp::copy_sign(90.0, x) : outside_domain(Error::asind_domain, x);
}

// By expansion.

// The result is never small where the distance has a tail, so the tail is left out.
VORN_INLINE double base_plus_asind(double factor, double base, Offset offset) {
  const auto [row, distance] = offset;
  return expand(factor, base, centre_angles_for_asind[row], expansions[row], {distance.hi, 0});
}

// |x| < 2^-28
VORN_RARE double asind_linear(double x) {
  if (fp::is_zero(x)) return x;
  if (fp::magnitude_below<least_with_normal_degrees>(x)) {
    constexpr auto factor = degrees_per_radian_24;
    const auto [hi, lo] = fp::split_by_clearing<32>(x);  // factor.hi * hi is exact, if subnormal
    const double tail = factor.lo * (x * tiny_scale) + lo * tiny_scale * factor.hi;
    // A subnormal angle, inexact as every angle of a nonzero x is, raises underflow even where
    // the tail's scaling happens to be exact.
    const double angle = tail * tiny_unscale + factor.hi * hi;
    fp::raise_underflow_if_tiny(angle);
    return angle;
  }
  const auto [head, tail] = scaled_degrees(x);
  const double angle = (tail + head) * tiny_unscale;
  return fp::is_normal(angle) ? angle : tail * tiny_unscale + head * tiny_unscale;
}

// By rotation.

constexpr double complement_from = 0x1.fp-1;
constexpr double near_one_from = 0x1.ffp-1;

// u * 180/pi + terms
VORN_INLINE fp::Pair<double> add_in_degrees(double u, double terms) {
  constexpr auto factor = degrees_per_radian_26;
  const auto [hi, lo] = fp::split_by_clearing<27>(u);
  return {hi * factor.hi, (terms + factor.lo * u) + lo * factor.hi};
}

VORN_INLINE fp::Pair<double> asind_by_series(double x) {
  return add_in_degrees(x, sum(series_terms<in_degrees>(x)));
}

VORN_INLINE fp::Pair<double> asind_by_rotation(double x) {
  const auto [row, sine, rough_sine] = rotate(x);
  const auto [hi, lo] = negate_if(fp::sign_bit(x), midpoint_degrees[row]);
  return {hi, sum(add_in_degrees(sine, higher_terms<in_degrees>(rough_sine, lo)))};
}

// asind|x| = 90 - acosd|x|
VORN_INLINE fp::Pair<double> asind_by_complement(double x) {
  const auto [row, sine, opposite] = rotate_complement(fp::abs(x), cosine_of(x));
  const auto [hi, lo] = midpoint_degrees[row];
  const auto [head, error] = fp::fast_two_difference(90 - hi, sine * degrees_per_radian);
  return negate_if(fp::sign_bit(x), {head, higher_terms<in_degrees>(opposite, -lo) + error});
}

// asind|x| = 90 - asind y
VORN_INLINE fp::Pair<double> asind_near_one(double x) {
  const auto [y, y_lo] = cosine_in_two_parts(x);
  const double terms = sum(series_terms<in_degrees>(y)) + y_lo * degrees_per_radian;
  const auto [head, error] = fp::fast_two_difference(90.0, y * degrees_per_radian);
  return negate_if(fp::sign_bit(x), {head, error - terms});
}

// x * 180/pi * 2^64
VORN_INLINE fp::Pair<double> scaled_angle(double x) {
  constexpr auto factor = degrees_per_radian_26;
  const double scaled = x * 0x1p64;
  const auto [hi, lo] = fp::split_by_clearing<27>(scaled);
  return {hi * factor.hi, lo * factor.hi + factor.lo * scaled};
}

// |x| < 2^-60
VORN_RARE double asind_of_tiny(double x) {
  if (fp::is_zero(x)) return x;
  return unscaled<64>(fp::in_nearest<scaled_angle, fp::Probe::mxcsr>(x));
}

}  // namespace

VORN_EXPORT double __libm_asind_ex(double x) {
  if (fp::magnitude_in<0x1p-28, 0.5>(x))
    return base_plus_asind(sign_of(x), 0, offset_of(fp::abs(x)));
  if (fp::magnitude_in<0.5, 1.0>(x)) {
    if (magnitude_is<0.5>(x)) return fp::copy_sign(30.0, x);
    return base_plus_asind(-2 * sign_of(x), -45, offset_of(half_angle_sine(x)));
  }
  return fp::magnitude_below<1.0>(x) ? asind_linear(x) : asind_from_one(x);
}
VORN_ALIAS(__bwr_asind, __libm_asind_ex);

VORN_EXPORT double __libm_asind_e7(double x) {
  if (fp::magnitude_in<0x1p-5, complement_from>(x))
    return magnitude_is<0.5>(x) ? fp::copy_sign(30.0, x) : sum_of_parts<asind_by_rotation>(x);
  if (fp::magnitude_in<complement_from, near_one_from>(x))
    return sum_of_parts<asind_by_complement>(x);
  if (fp::magnitude_in<0x1p-60, 0x1p-5>(x)) return sum_of_parts<asind_by_series>(x);
  if (fp::magnitude_in<near_one_from, 1.0>(x)) return sum_of_parts<asind_near_one>(x);
  return fp::magnitude_below<1.0>(x) ? asind_of_tiny(x) : asind_from_one(x);
}

}  // namespace vorn::invtrig::asin
