// atan(x)/pi: the fast method of half_turns.h at the point (1, |x|).
#include <vorn/invtrig.h>

#include "invtrig/atan/half_turns.h"

namespace vorn::invtrig::half_turns {
namespace {

// Outside the fast method's window the result is x/pi or 1/2.
template <MulAdd mode>
VORN_INLINE double atanpi_extreme(double x) {
  if (fp::is_nan(x)) return x + x;
  if (!fp::magnitude_below<1.0>(x)) return fp::copy_sign(0.5, x);

  fp::evaluate(1 + fp::abs(x));  // inexact, unless x is zero
  // Formed 2^82 times too large and with its sign, so that the caller's direction rounds it. Only
  // a zero can come out with the wrong sign.
  return fp::copy_sign(from_radians<mode>(split(x * 0x1p82)) * 0x1p-82, x);
}

template <Seed seed>
VORN_INLINE double atanpi_sse2(double x) {
  if (!fp::magnitude_in<0x1p-969, 0x1p1022>(x)) [[unlikely]]
    return atanpi_extreme<MulAdd::separate>(x);
  return fp::copy_sign(fast_angle_sse2<seed>(fp::abs(x), 1).angle, x);
}

}  // namespace

VORN_EXPORT double __libm_atanpi_ex(double x) { return atanpi_sse2<Seed::estimate>(x); }
VORN_EXPORT double __bwr_atanpi(double x) { return atanpi_sse2<Seed::division>(x); }

VORN_EXPORT VORN_AVX double __libm_atanpi_l9(double x) {
  if (!fp::magnitude_in<0x1p-994, 0x1p1021>(x)) [[unlikely]]
    return atanpi_extreme<MulAdd::fused>(x);
  return fp::copy_sign(fast_angle_avx(fp::abs(x), 1).angle, x);
}

}  // namespace vorn::invtrig::half_turns
