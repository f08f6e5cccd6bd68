// atan x = atan b + atan((x - b) / (1 + bx)), where b is the midpoint of the cell that holds x.
//
// With 16 cells a binade x - b is exact, and the quotient is at most 1/32 of the result, so that
// its rounding errors hardly count. From 32 on, b is infinite: atan x = pi/2 + atan(-1/x).
#include <vorn/invtrig.h>

#include "invtrig/atan/avx.h"
#include "invtrig/atan/series.h"

namespace vorn::invtrig {
namespace {

// When the reduced argument gets the sign of x. Only directed rounding can tell.
enum class Signed : uint8_t { before_division, after_division };

// |x| < 2^-64: atan x lies strictly between x and its neighbour toward zero, so to nearest it is x,
// without inexact for a normal x. In a directed mode, at a scale where x and x * 2^-60 are normal,
// one difference rounds it; scaling back is exact for a normal result, and rounds the same way
// again for a subnormal one.
VORN_RARE double atan_of_tiny(double x) {
  if (fp::is_subnormal(x)) fp::evaluate(x * x);
  if (fp::is_zero(x) || !fp::is_directed<fp::Probe::mxcsr>()) return x;
  const double scaled = x * 0x1p200;
  return (scaled - scaled * 0x1p-60) * 0x1p-200;
}

template <Signed when, double constant_from>
VORN_INLINE double atan_sse2(double x) {
  const double sign = sign_of(x);
  const double v = when == Signed::before_division ? x : fp::abs(x);
  const auto with_sign = [sign](double t) {
    return when == Signed::before_division ? t : sign * t;
  };

  if (fp::magnitude_in<0x1p-5, 32.0>(x)) [[likely]] {
    const double b = Sixteenths<double>::midpoint(v);
    return add_atan(times(sign, atan_of_midpoints[Sixteenths<double>::index(x)]),
                    with_sign((v - b) / (v * b + 1)));
  }

  if (fp::magnitude_below<0x1p-64>(x)) return atan_of_tiny(x);
  if (fp::magnitude_below<0x1p-5>(x)) return x + atan_excess(x);
  if (fp::magnitude_below<constant_from>(x))
    return add_atan(times(sign, half_pi<double>), with_sign(-1 / v));
  return fp::is_nan(x) ? x + x : rounded_with_sign(half_pi<double>, x);
}

}  // namespace

VORN_EXPORT double __libm_atan_ex(double x) { return atan_sse2<Signed::after_division, 0x1p65>(x); }
VORN_ALIAS(__bwr_atan, __libm_atan_ex);
VORN_EXPORT double __libm_atan_e7(double x) {
  return atan_sse2<Signed::before_division, 0x1p64>(x);
}
VORN_EXPORT VORN_AVX double __libm_atan_l9(double x) { return avx::atan<MulAdd::fused>(x); }
VORN_EXPORT VORN_AVX double __libm_atan_z0(double x) { return avx::atan<MulAdd::separate>(x); }

}  // namespace vorn::invtrig
