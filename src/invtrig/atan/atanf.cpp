// atan x in float, by two methods.
//
// One works in double and has no table: it brings |x| below 1/2 by atan x = pi/2 - atan(1/x) or by
// atan x = pi/4 + atan((x - 1) / (x + 1)). The other stays in float, and reduces by the midpoint b
// of the cell that holds x: atan x = atan b + atan((x - b) / (1 + bx)).
#include <vorn/invtrig.h>

#include "invtrig/atan/avx.h"
#include "invtrig/atan/series.h"

namespace vorn::invtrig {
namespace {

// t - atan t, for |t| <= 1/2.
VORN_INLINE double atan_deficit(double t) {
  constexpr double c[] = {0x1.55555509fdfb1p-2,  -0x1.999971185f36dp-3, 0x1.248e0b177868ep-3,
                          -0x1.c6a7ecda40e6ep-4, 0x1.70b871cf194fap-4,  -0x1.28de912effb80p-4,
                          0x1.ac31f44053df6p-5,  -0x1.ca14dd091d944p-6, 0x1.fa3353cb73089p-8};
  return series_in_halves(t * t, c) * t;
}

// |x| < 2^-12: just toward zero from x, as the arctangent is, so that every direction rounds it
// correctly. A subnormal result raises underflow even where the conversion is exact.
VORN_INLINE float atanf_of_tiny(float x) {
  if (fp::is_subnormal(x)) fp::evaluate(x * x);
  return static_cast<float>(x * 0x1.fffffffffffffp-1);
}

// For 2^-12 <= |x| < 2^28.
VORN_INLINE double atan_in_double(double x) {
  if (!fp::magnitude_below<2.0>(x)) {
    const double t = 1 / x;
    return (fp::copy_sign(half_pi<double>.hi, x) - t) + atan_deficit(t);
  }
  if (fp::magnitude_below<0.5>(x)) return x - atan_deficit(x);

  const double t = (fp::abs(x) - 1) / (fp::abs(x) + 1);
  return fp::copy_sign(atan_near_diagonal(t) + quarter_pi<double>.hi, x);
}

// angle + atan t
VORN_INLINE float add_atan(const fp::Pair<float>& angle, float t) {
  const auto [sum, error] = fp::fast_two_sum(angle.hi, t);
  return ((atan_excess(t) + angle.lo) + error) + sum;
}

// For |x| >= 32.
VORN_INLINE float atan_of_large(float x) {
  if (!fp::magnitude_below<0x1p64f>(x))
    return fp::is_nan(x) ? x + x : rounded_with_sign(half_pi_from_below, x);

  const fp::Pair<float> right_angle = times(sign_of(x), half_pi_from_below);
  const float t = -1 / x;
  if (fp::magnitude_below<0x1p14f>(x)) return add_atan(right_angle, t);
  const auto [sum, error] = fp::fast_two_sum(right_angle.hi, t);
  return sum + (right_angle.lo + error);
}

}  // namespace

VORN_EXPORT float __libm_atanf_ex(float x) {
  if (fp::magnitude_in<0x1p-12f, 0x1p28f>(x)) [[likely]]
    return static_cast<float>(atan_in_double(x));

  if (fp::magnitude_below<0x1p-12f>(x)) return atanf_of_tiny(x);
  if (!fp::is_nan(x)) return fp::copy_sign(half_pi<float>.hi, x) - fp::copy_sign(0x1p-100f, x);
  if (fp::is_signalling(x)) fp::raise_invalid();
  return x;
}

VORN_ALIAS(__bwr_atanf, __libm_atanf_ex);

VORN_EXPORT float __libm_atanf_e7(float x) {
  if (fp::magnitude_in<0x1p-5f, 32.0f>(x)) [[likely]] {
    const float b = Sixteenths<float>::midpoint(x);
    return add_atan(times(sign_of(x), atanf_of_midpoints[0][Sixteenths<float>::index(x)]),
                    (x - b) / (x * b + 1));
  }

  if (!fp::magnitude_below<32.0f>(x)) return atan_of_large(x);
  if (!fp::magnitude_below<0x1p-14f>(x)) return x + (atan_quintic_term(x) + atan_cubic_term(x));
  return atanf_of_tiny(x);
}

VORN_EXPORT VORN_AVX float __libm_atanf_l9(float x) { return avx::atan<MulAdd::fused>(x); }
VORN_EXPORT VORN_AVX float __libm_atanf_z0(float x) { return avx::atan<MulAdd::separate>(x); }

}  // namespace vorn::invtrig
