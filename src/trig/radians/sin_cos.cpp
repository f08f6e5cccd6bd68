// sin(t + r) = sin t * cos r + cos t * sin r, where t is the nearest node of a table that covers a
// whole turn. The cosine is the sine a quarter turn further on, so one body serves both.
#include <vorn/trig.h>

#include "trig/radians/pi64_tables.h"
#include "trig/radians/sine.h"

namespace vorn::trig {
namespace {

// The complete algorithm, on multiples of pi/32 and in the caller's rounding direction.
template <Wave wave, RoundingRule round>
VORN_INLINE double complete(double x) {
  if (fp::magnitude_in<pi32::tiny_limit, pi32::direct_limit>(x)) [[likely]]
    return pi32::terms_of<wave>(pi32::locate<round>(x)).sum();
  if (fp::magnitude_below<pi32::tiny_limit>(x))
    return wave == Wave::sine ? pi32::tiny_sine(x) : pi32::tiny_cosine(x);
  if (!fp::is_finite(x)) return x * 0;
  return pi32::terms_of<wave>(pi32::locate_by_window<round>(x)).sum();
}

// The fast algorithm, on multiples of pi/64. A fused step gives sin t + cos t * r, and another its
// rounding error; all other terms are below 2^-10 of the result.
template <Wave wave, MulAdd mode>
VORN_INLINE double ordinary(double x) {
  const auto [half_turns, index] = nearest_half_turns<64, MulAdd::fused>(x);
  const auto [r, r_lo] = distance_from(half_turns, x);
  const auto& [sine, cosine] = pi64_nodes[row_of<wave, 128>(index)];

  const double head = fp::fma(cosine.hi, r, sine.hi);
  const double head_error = fp::fma(cosine.hi, r, sine.hi - head);
  const double slope = fp::fma(-sine.hi, r, cosine.hi);
  const double tails = mul_add<mode>(r, cosine.lo, mul_add<mode>(r_lo, slope, sine.lo));

  // (sin r - r) / r^3 and (cos r - 1) / r^2
  constexpr double sin_fit[] = {-0x1.555555555555p-3, 0x1.111111106125ep-7, -0x1.a018395291dbbp-13};
  constexpr double cos_fit[] = {-0x1.fffffffffffe8p-2, 0x1.55555553c9847p-5,
                                -0x1.6c14c01518711p-10};
  const double r2 = r * r;
  const double odd = fp::horner<mode>(r2, sin_fit);
  const double even = fp::horner<mode>(r2, cos_fit);
  const double curvature = wave == Wave::sine ? mul_add<mode>(even, sine.hi, odd * (cosine.hi * r))
                                              : mul_add<mode>(odd, cosine.hi * r, even * sine.hi);
  return head + mul_add<mode>(r2, curvature, tails + head_error);
}

// Large arguments, infinities and NaNs are left to the complete algorithm.
template <Wave wave, MulAdd mode>
VORN_INLINE double windowed(double x) {
  if (fp::magnitude_in<0x1p-32, 0x1p20>(x)) [[likely]]
    return fp::in_nearest<ordinary<wave, mode>>(x);
  if (!fp::magnitude_below<0x1p-32>(x))
    return wave == Wave::sine ? __libm_sin_e7(x) : __libm_cos_e7(x);
  return wave == Wave::sine ? fp::copy_sign(fp::fma(-0x1p-64, x, x), x) : fp::fma(-x, x, 1.0);
}

}  // namespace

VORN_EXPORT double __libm_sin_ex(double x) { return complete<Wave::sine, ties_away>(x); }
VORN_ALIAS(__libm_sin_e7, __libm_sin_ex);
VORN_EXPORT VORN_SSE41 double __libm_sin_y8(double x) {
  return complete<Wave::sine, ties_to_even_sse41>(x);
}
VORN_EXPORT double __bwr_sin(double x) { return complete<Wave::sine, ties_to_even>(x); }
VORN_EXPORT VORN_AVX double __libm_sin_l9(double x) {
  return windowed<Wave::sine, MulAdd::fused>(x);
}
VORN_EXPORT VORN_AVX double __libm_sin_z0(double x) {
  return windowed<Wave::sine, MulAdd::separate>(x);
}

VORN_EXPORT double __libm_cos_ex(double x) { return complete<Wave::cosine, ties_away>(x); }
VORN_ALIAS(__libm_cos_e7, __libm_cos_ex);
VORN_EXPORT VORN_SSE41 double __libm_cos_y8(double x) {
  return complete<Wave::cosine, ties_to_even_sse41>(x);
}
VORN_EXPORT double __bwr_cos(double x) { return complete<Wave::cosine, ties_to_even>(x); }
VORN_EXPORT VORN_AVX double __libm_cos_l9(double x) {
  return windowed<Wave::cosine, MulAdd::fused>(x);
}
VORN_EXPORT VORN_AVX double __libm_cos_z0(double x) {
  return windowed<Wave::cosine, MulAdd::separate>(x);
}

}  // namespace vorn::trig
