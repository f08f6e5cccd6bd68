// The float arcsine, by three methods: polynomials alone in the baseline, rotation to one of 64
// points for SSE3, and a cubic for asin(x)/x around each multiple of 1/64 for AVX.
#include <vorn/invtrig.h>

#include "invtrig/asin/reductionf.h"

namespace vorn::invtrig::asin {
namespace {

// |x| >= 1, or a NaN.
VORN_RARE float asinf_from_one(float x) {
  if (!magnitude_is<1.0f>(x)) return outside_domain(Error::asin_domain, x);
  return rounded_to_float(fp::copy_sign(right_angle, double{x}));
}

// |x| < 2^-12: just beyond x, as the arcsine is, so that every direction rounds it correctly. A
// subnormal result raises underflow even where the conversion is exact.
VORN_INLINE float asinf_of_tiny(float x) {
  if (fp::is_subnormal(x)) fp::evaluate(x * x);
  return static_cast<float>(x * 0x1.0000000000001p0);
}

// By polynomials.

// asin(u)/u - 1, from z = u^2 < 1/4.
VORN_INLINE double excess_below_half(double z) {
  static constexpr double c[] = {0x1.55555541021e2p-3,  0x1.333343b07aed0p-4, 0x1.6db1b8a6efcbdp-5,
                                 0x1.f2932282596eap-6,  0x1.65bd01acf0c57p-6, 0x1.547bd0f078e5ap-6,
                                 0x1.b565b15b528b3p-10, 0x1.1004432950b15p-5};
  return in_two_chains_times_z(z, z * z, c);
}

// The same for 1/4 <= z < 0.64.
VORN_INLINE double excess_above_half(double z) {
  static constexpr double c[] = {0x1.52382c94e1724p-12, 0x1.b8550e950ab19p-3, 0x1.ff1ac726ca18fp-4,
                                 0x1.8e90d74fb38bfp-4,  0x1.60e1d020f8f24p-4, 0x1.9a89d7e9f31d2p-4,
                                 -0x1.654a13a6dbb00p-5, 0x1.a66bfb9e8c253p-1, -0x1.4724994b6927cp1,
                                 0x1.8ed42617c2ebap2,   -0x1.027948c8953a2p3, 0x1.4f3d97c6f097bp2};
  return in_two_chains(z - 0.25, c) + 0x1.8p-5;
}

// 2^-14 <= |x| < 1
VORN_INLINE double asin_by_polynomials(float x) {
  const double u = x;
  if (fp::magnitude_below<0.5f>(x)) return u + excess_below_half(u * u) * u;
  if (fp::magnitude_below<0x1.999998p-1f>(x)) return u + excess_above_half(u * u) * u;
  const double z = haversine(u);
  const double root = fp::sqrt(z);
  return fp::copy_sign((root + excess_below_half(z) * root) * -2 + right_angle, u);
}

// By rotation.

VORN_INLINE double asin_by_rotation(double x) {
  using namespace maclaurin;
  const auto [angle, s] = turn_back(x);
  const double s2 = s * s;
  return ((angle + s) + c3 * s * s2) + s2 * s2 * (c5 * s + c7 * s * s2);
}

VORN_INLINE double asin_by_series(double x) {
  using namespace maclaurin;
  const double x2 = x * x;
  return x2 * x2 * (c5 * x) + (x + c3 * x2 * x);
}

// On the grid.

template <MulAdd mode>
VORN_INLINE float asinf_on_grid(float x) {
  return static_cast<float>(x * ratio_in<mode>(cell_of(fp::abs(x))));
}

template <MulAdd mode>
VORN_INLINE float asinf_by_half_angle(float x) {
  const auto [chord, ratio] = arc_by_half_angle<mode>(x);
  return fp::copy_sign(static_cast<float>(subtract_product<mode>(right_angle, chord, ratio)), x);
}

template <MulAdd mode>
VORN_INLINE float asinf_piecewise(float x) {
  if (fp::magnitude_in<0x1p-6f, grid_end>(x)) return fp::in_nearest<asinf_on_grid<mode>>(x);
  if (fp::magnitude_in<grid_end, 1.0f>(x)) [[likely]]
    return fp::in_nearest<asinf_by_half_angle<mode>>(x);
  if (fp::magnitude_below<0x1p-14f>(x)) {
    if (fp::is_subnormal(x)) fp::evaluate(x * x);
    return x;
  }
  constexpr auto c3 = static_cast<float>(cubic_coefficient);
  if (fp::magnitude_below<1.0f>(x)) return mul_add<mode>(x * x * x, c3, x);
  return asinf_from_one(x);
}

}  // namespace

VORN_EXPORT float __libm_asinf_ex(float x) {
  if (fp::magnitude_in<0x1p-14f, 1.0f>(x)) [[likely]]
    return static_cast<float>(asin_by_polynomials(x));
  if (fp::magnitude_below<1.0f>(x)) return asinf_of_tiny(x);
  return fp::is_nan(x) ? x : asinf_from_one(x);
}
VORN_ALIAS(__bwr_asinf, __libm_asinf_ex);

VORN_EXPORT float __libm_asinf_e7(float x) {
  if (fp::magnitude_in<0x1p-6f, 1.0f>(x)) [[likely]]
    return static_cast<float>(asin_by_rotation(x));
  if (fp::magnitude_in<0x1p-12f, 0x1p-6f>(x)) return static_cast<float>(asin_by_series(x));
  if (fp::magnitude_below<1.0f>(x)) return asinf_of_tiny(x);
  return asinf_from_one(x);
}

VORN_EXPORT VORN_AVX float __libm_asinf_l9(float x) { return asinf_piecewise<MulAdd::fused>(x); }
VORN_EXPORT VORN_AVX float __libm_asinf_z0(float x) { return asinf_piecewise<MulAdd::separate>(x); }

}  // namespace vorn::invtrig::asin
