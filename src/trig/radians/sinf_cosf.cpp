// sin(t + r) = sin t * cos r + cos t * sin r, where t is the nearest node of a table that covers a
// whole turn. The nodes lie so close that two terms each of cos r and sin r are enough for a float.
#include <vorn/trig.h>

#include "trig/radians/float_angle.h"
#include "trig/radians/pi64_tables.h"

namespace vorn::trig {
namespace {

// The complete algorithm, on multiples of h = pi/128.

// With r = u * h, cos r = h^2/2 * (2/h^2 - u^2) and sin r = h^3/6 * u * (6/h^2 - u^2).
template <Wave wave>
VORN_INLINE double by_steps(float x) {
  constexpr double two_over_h2 = 0x1.9f02f6222c72p11;
  constexpr double six_over_h2 = 0x1.37423899a1558p13;
  const auto [node, u] = steps_of(x);
  const auto& [sine, cosine] = pi128_nodes[row_of<wave, 256>(node)];
  return (two_over_h2 - u * u) * sine + (cosine * u) * (six_over_h2 - u * u);
}

template <Wave wave>
VORN_INLINE float complete(float x) {
  if (fp::magnitude_in<0x1p-12f, fp::infinity<float>>(x)) [[likely]]
    return narrowed_from_nearest<by_steps<wave>>(x);
  if (!fp::is_finite(x)) return x * 0;
  if (wave == Wave::sine) return tiny_sinf(x);
  if (!fp::is_zero(x)) fp::raise_inexact();
  return 1;
}

// The fast algorithm, on multiples of pi/64.

template <Wave wave, MulAdd mode>
VORN_INLINE double ordinary(float x) {
  const auto [half_turns, node] = nearest_half_turns<64, mode>(x);
  const auto [rough_r, r] = float_distance_from<mode>(half_turns, x);
  const auto& [sine, cosine] = pi64_nodes[row_of<wave, 128>(node)];

  const double r2 = rough_r * rough_r;
  const double cos_r = fp::horner<mode>(r2, 0x1.ffffffefc401p-1, -0x1.fff96b9f0ffe4p-2);
  const double sin_r_over_r = fp::horner<mode>(r2, 0x1.fffffffcc0cb3p-1, -0x1.5552b393f8026p-3);
  return mul_add<mode>(r, sin_r_over_r * cosine.hi, cos_r * sine.hi);
}

// 1 - x^2/2 for |x| < 2^-14, in double, where the square is exact and never underflows: one
// rounding in the caller's direction, which the narrowing keeps.
VORN_INLINE float tiny_cosf(float x) {
  const double x2 = double{x} * x;
  return static_cast<float>(1 - 0.5 * x2);
}

// Large arguments, infinities and NaNs are left to the complete algorithm.
template <Wave wave, MulAdd mode>
VORN_INLINE float windowed(float x) {
  constexpr float lowest = 0x1.000002p-14f;
  if (fp::magnitude_in<lowest, 0x1p22f>(x)) [[likely]]
    return narrowed_from_nearest<ordinary<wave, mode>>(x);
  if (!fp::magnitude_below<lowest>(x))
    return wave == Wave::sine ? __libm_sinf_e7(x) : __libm_cosf_e7(x);
  return wave == Wave::sine ? tiny_sinf(x) : tiny_cosf(x);
}

}  // namespace

VORN_EXPORT float __libm_sinf_ex(float x) { return complete<Wave::sine>(x); }
VORN_ALIAS(__libm_sinf_e7, __libm_sinf_ex);
VORN_ALIAS(__bwr_sinf, __libm_sinf_ex);
VORN_EXPORT VORN_AVX float __libm_sinf_l9(float x) {
  return windowed<Wave::sine, MulAdd::fused>(x);
}
VORN_EXPORT float __libm_sinf_z0(float x) { return windowed<Wave::sine, MulAdd::separate>(x); }

VORN_EXPORT float __libm_cosf_ex(float x) { return complete<Wave::cosine>(x); }
VORN_ALIAS(__libm_cosf_e7, __libm_cosf_ex);
VORN_ALIAS(__bwr_cosf, __libm_cosf_ex);
VORN_EXPORT VORN_AVX float __libm_cosf_l9(float x) {
  return windowed<Wave::cosine, MulAdd::fused>(x);
}
VORN_EXPORT float __libm_cosf_z0(float x) { return windowed<Wave::cosine, MulAdd::separate>(x); }

}  // namespace vorn::trig
