// atan(x)/pi: the fast method of half_turns.h at the point (1, |x|).
#include <vorn/invtrig.h>

#include "invtrig/atan/half_turns.h"
#include "invtrig/subnormal.h"

namespace vorn::invtrig::half_turns {
namespace {

// Outside this window the products of the fast method's powers of its reduced quotient with its
// coefficients, down to 2^-7, could underflow beside a normal result, and atan x is x, or
// pi/2 - 1/x, to far below the last place.
constexpr double fast_start = 0x1p-250;
constexpr double fast_end = 0x1p250;

// Outside the fast method's window the result is x/pi, or 1/2 less a hair that only the directions
// toward zero see.
template <MulAdd mode>
VORN_INLINE double atanpi_rare(double x) {
  if (fp::is_nan(x)) return x + x;
  if (fp::is_infinite(x)) return fp::copy_sign(0.5, x);
  if (!fp::magnitude_below<1.0>(x)) return fp::copy_sign(0.5, x) - fp::copy_sign(hair, x);
  if (fp::is_zero(x)) return x;
  fp::evaluate(1 + fp::abs(x));  // inexact

  // Formed 2^82 times too large and with its sign, so that the caller's direction rounds it.
  return fp::copy_sign(unscaled<82>(in_half_turns<mode>(split(x * 0x1p82))), x);
}

template <Seed seed>
VORN_INLINE double atanpi_sse2(double x) {
  if (!fp::magnitude_in<fast_start, fast_end>(x)) [[unlikely]]
    return atanpi_rare<MulAdd::separate>(x);
  return fp::copy_sign(fast_angle_sse2<seed>(fp::abs(x), 1).angle, x);
}

}  // namespace

VORN_EXPORT double __libm_atanpi_ex(double x) { return atanpi_sse2<Seed::estimate>(x); }
VORN_EXPORT double __bwr_atanpi(double x) { return atanpi_sse2<Seed::division>(x); }

VORN_EXPORT VORN_AVX double __libm_atanpi_l9(double x) {
  if (!fp::magnitude_in<fast_start, fast_end>(x)) [[unlikely]]
    return atanpi_rare<MulAdd::fused>(x);
  return fp::copy_sign(fast_angle_avx(fp::abs(x), 1).angle, x);
}

}  // namespace vorn::invtrig::half_turns
