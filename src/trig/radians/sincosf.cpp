// sin(t + r) = sin t * cos r + cos t * sin r and cos(t + r) = cos t * cos r - sin t * sin r, where
// t is the nearest node of a table and Taylor polynomials give cos r and sin r.
#include <vorn/trig.h>

#include <algorithm>

#include "trig/radians/float_angle.h"

namespace vorn::trig {
namespace {

VORN_INLINE SineCosine<float> narrowed(double sine, double cosine) {
  return {static_cast<float>(sine), static_cast<float>(cosine)};
}

VORN_INLINE void store(SineCosine<float> result, float* sine, float* cosine) {
  *sine = result.sine;
  *cosine = result.cosine;
}

// On multiples of pi/32, in the caller's rounding direction; |x| < 8192.
VORN_INLINE SineCosine<float> by_32nds(float x) {
  constexpr float nodes_per_radian = 0x1.45f306p3f;
  constexpr double step_hi = 0x1.921fb54444p-4;  // of 39 bits
  constexpr double step_excess = 0x1.2e7b9676733afp-44;
  const auto [k, node] = fp::round_to_nearest(x * nodes_per_radian);
  const double rough_r = x - k * step_hi;
  const double r = rough_r + k * step_excess;

  const double r2 = rough_r * rough_r;
  const double r4 = r2 * r2;
  // cos r < 1, but for |r| < 2^-26 the r^2 term vanishes into 1, and the r^4 term rounded upward
  // would lift a sine or cosine of +-1 beyond it. The bound leaves the nearest rounding as it is.
  const double cos_r = std::min((1 + -0x1p-1 * r2) + 0x1.5555555555555p-5 * r4, 1.0);
  const double sin_r_over_r = (1 + -0x1.5555555555555p-3 * r2) + 0x1.1111111111111p-7 * r4;
  const auto sine_from = [&](SineCosine<double> at) {
    return at.sine * cos_r + (r * at.cosine) * sin_r_over_r;
  };
  return narrowed(sine_from(at_node<32>(node)), sine_from(at_node<32>(node + 16)));
}

VORN_INLINE SineCosine<float> in_callers_direction(float x) {
  if (fp::magnitude_in<0x1p-25f, 8192.0f>(x)) [[likely]]
    return by_32nds(x);
  if (!fp::is_finite(x)) return {x * 0, x * 0};
  const double wide = x;
  // Below 2^-25 a product with the rounded polynomial would lose the side of x on which sin x lies;
  // cos x lies between 1 - x^2 and 1.
  if (fp::magnitude_below<0x1p-25f>(x)) return {tiny_sinf(x), static_cast<float>(1 - wide * wide)};
  const auto [sine, cosine] = __libm_sse2_sincos(wide);
  return narrowed(sine, cosine);
}

// On multiples of h = pi/128, while rounding to nearest.
VORN_INLINE void by_128ths(float x, float* sine, float* cosine) {
  constexpr double h2_over_2 = 0x1.3bd3cc9be45dep-12;
  constexpr double h2_over_6 = 0x1.a51a6625307d3p-14;
  const auto [node, u] = steps_of(x);
  const auto [sin_t, cos_t] = at_node<128>(node);
  const double r = u * pi_over_128;
  const double cos_r = 1 - h2_over_2 * u * u;
  const double sin_r_over_r = 1 - h2_over_6 * u * u;
  store(narrowed(sin_t * cos_r + (cos_t * r) * sin_r_over_r,
                 cos_t * cos_r - (sin_t * r) * sin_r_over_r),
        sine, cosine);
}

}  // namespace

VORN_EXPORT SineCosine<float> __libm_sse2_sincosf(float x) { return in_callers_direction(x); }

VORN_EXPORT void __libm_sincosf_ex(float x, float* sine, float* cosine) {
  store(in_callers_direction(x), sine, cosine);
}
VORN_ALIAS(__bwr_sincosf, __libm_sincosf_ex);

// This one rounds its results to nearest in every direction.
VORN_EXPORT void __libm_sincosf_e7(float x, float* sine, float* cosine) {
  if (fp::magnitude_in<0x1p-12f, fp::infinity<float>>(x)) [[likely]] {
    if (fp::is_directed()) [[unlikely]]
      return fp::call_in<fp::Mode::sse_nearest>(__libm_sincosf_e7, x, sine, cosine);
    by_128ths(x, sine, cosine);
  } else if (fp::is_finite(x)) {
    store({fp::in_nearest<tiny_sinf, fp::Probe::mxcsr>(x), 1}, sine, cosine);
  } else {
    *sine = *cosine = x * 0;
  }
}

}  // namespace vorn::trig
