// The float arccosine, by three methods: one polynomial in the baseline, rotation to one of 64
// points for SSE3, and a cubic for asin(x)/x around each multiple of 1/64 for AVX.
#include <vorn/invtrig.h>

#include "invtrig/asin/reductionf.h"

namespace vorn::invtrig::asin {
namespace {

// The variants sort the argument by magnitude, compute in double and convert to float once, at the
// end. Towards magnitude 1 the polynomial and grid methods pass to the half angle, whose arc is
// added to 0 for positive x or taken from pi for negative x. Magnitudes from 1 up end in a shared
// rare path, reached after the interior ranges are ruled out.
constexpr fp::Pair<double> half_turn = pi<double>;

// |x| >= 1, or a NaN.
VORN_RARE float acosf_from_one(float x) {
  // A NaN fails this test too, so below it x is exactly 1 or -1, giving 0 or pi.
  if (!magnitude_is<1.0f>(x)) return outside_domain(Error::acos_domain, x);
  return fp::sign_bit(x) ? rounded_to_float(half_turn.hi) : 0;
}

// By a polynomial.

// asin(u)/u - 1, from z = u^2 <= 1/4.
VORN_INLINE double excess(double z) {
  static constexpr double c[] = {0x1.55555554dfea4p-3, 0x1.333334fa3bc7bp-4, 0x1.6db5b9e7be0ccp-5,
                                 0x1.f20d05290ac8cp-6, 0x1.6a6f2ecc3fecbp-6, 0x1.3d64db5dc5888p-6,
                                 0x1.58206a9336e0bp-8, 0x1.e3be5a6220783p-6};
  return in_two_chains_times_z(z, z * z, c);
}

// |x| < 1
VORN_INLINE double acos_by_polynomial(float x) {
  const double u = x;
  if (fp::magnitude_below<0x1p-27f>(x)) return right_angle - u;
  if (fp::magnitude_below<0.5f>(x)) return (right_angle - u) - u * excess(u * u);
  // acos|u| = 2 asin(sqrt(z)) with z = (1 - |u|)/2 keeps z within the polynomial's range. For u =
  // -0.5, z = 0.25, chord = 1 and the excess is about 0.0472, so the result is pi - 1.0472 =
  // 2.0944.
  const double z = haversine(u);
  const double chord = 2 * fp::sqrt(z);
  const double sign = sign_of(x);
  return (base_angle<half_turn>(x).hi + sign * chord) + sign * (excess(z) * chord);
}

// By rotation.

// From here to 1 the result is too small to be taken as a difference.
constexpr float near_one_from = 0.9375f;

VORN_INLINE double acos_by_rotation(double x) {
  using namespace maclaurin;
  const auto [angle, s] = turn_back(x);
  const double s2 = s * s;
  // This is pi/2 - angle - asin(s), with the series for asin(s) cut after s^7.
  return s2 * s2 * (-c7 * s * s2 - c5 * s) - ((angle - right_angle) + (s + c3 * s * s2));
}

// The arc is the half-angle chord plus a small correction, so nothing cancels as x nears 1. z is
// at most 1/32 here.
VORN_INLINE double acos_near_one(double x) {
  using namespace maclaurin;
  const double root = fp::sqrt(haversine(x));
  const double chord = 2 * root;
  const double z = root * root;
  return chord + ((c9 * z + c7) * (z * z) + (c5 * z + c3)) * (chord * z);
}

// |x| < 2^-6
VORN_INLINE double acos_by_series(double x) {
  const double linear = right_angle - x;
  return fp::magnitude_below<0x1p-12>(x) ? linear : linear - maclaurin::c3 * (x * x) * x;
}

// On the grid.

template <MulAdd mode>
VORN_INLINE float acosf_on_grid(float x) {
  // asin(x)/x is even, so |x| picks the cell and the sign returns with the factor x.
  const double ratio = ratio_in<mode>(cell_of(fp::abs(x)));
  return static_cast<float>(subtract_product<mode>(right_angle, double{x}, ratio));
}

template <MulAdd mode>
VORN_INLINE float acosf_by_half_angle(float x) {
  const auto [chord, ratio] = arc_by_half_angle<mode>(x);
  return static_cast<float>(mul_add<mode>(chord * sign_of(x), ratio, base_angle<half_turn>(x).hi));
}

template <MulAdd mode>
VORN_INLINE float acosf_piecewise(float x) {
  if (fp::magnitude_in<0x1p-6f, grid_end>(x)) return fp::in_nearest<acosf_on_grid<mode>>(x);
  if (fp::magnitude_in<grid_end, 1.0f>(x)) [[likely]]
    return fp::in_nearest<acosf_by_half_angle<mode>>(x);
  // With both grid ranges gone, the negated test catches NaNs too and leaves |x| < 2^-6.
  if (!fp::magnitude_below<1.0f>(x)) return acosf_from_one(x);
  const double u = x;
  if (fp::magnitude_below<0x1p-14f>(x)) return static_cast<float>(right_angle - u);
  return static_cast<float>(subtract_product<mode>(right_angle - u, u * u * u, cubic_coefficient));
}

}  // namespace

VORN_EXPORT float __libm_acosf_ex(float x) {
  if (fp::magnitude_below<1.0f>(x)) [[likely]]
    return static_cast<float>(acos_by_polynomial(x));
  return fp::is_nan(x) ? x : acosf_from_one(x);
}
VORN_ALIAS(__bwr_acosf, __libm_acosf_ex);

VORN_EXPORT float __libm_acosf_e7(float x) {
  // Only positive x needs this: near -1 the result is close to pi, and a difference loses nothing.
  if (fp::positive_in<near_one_from, 1.0f>(x)) return static_cast<float>(acos_near_one(x));
  if (fp::magnitude_in<0x1p-6f, 1.0f>(x)) [[likely]]
    return static_cast<float>(acos_by_rotation(x));
  return fp::magnitude_below<1.0f>(x) ? static_cast<float>(acos_by_series(x)) : acosf_from_one(x);
}

VORN_EXPORT VORN_AVX float __libm_acosf_l9(float x) { return acosf_piecewise<MulAdd::fused>(x); }
VORN_EXPORT VORN_AVX float __libm_acosf_z0(float x) { return acosf_piecewise<MulAdd::separate>(x); }

}  // namespace vorn::invtrig::asin
