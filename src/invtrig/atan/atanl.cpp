// atan x in long double: by the table of extended.h for 2^-7 <= |x| < 2^11, below that by ever
// shorter odd polynomials, and above it as pi/2 - atan(1/x).
#include <vorn/invtrig.h>

#include "invtrig/atan/extended.h"
#include "invtrig/atan/small_quotient.h"

namespace vorn::invtrig::extended {
namespace {

// For |t| <= 2^-11.
VORN_INLINE long double atan_of_degree_5(long double t) {
  const long double z = t * t;
  return t + fp::horner(z, -0x1.555555555554b956p-2L, 0x1.999997750752b25cp-3L) * z * t;
}

// |x| < 2^-7
long double atanl_small(long double x) {
  if (fp::is_invalid_operand(x)) return fp::invalid<long double>();  // as the x87 takes it
  if (!fp::magnitude_below<0x1p-12L>(x)) return x + excess<Radians>(x);
  if (!fp::magnitude_below<0x1p-18L>(x)) return atan_of_degree_5(x);
  if (!fp::magnitude_below<0x1p-75L>(x)) return x + -0x1.5555555545555556p-2L * x * x * x;
  if (fp::is_zero(x)) return x;
  if (fp::is_subnormal(x)) return inside_by_a_hair(x);
  return (0x1p75 * x - x) * 0x1p-75;
}

// |x| >= 2^11, or a NaN.
long double atanl_large(long double x) {
  if (fp::is_invalid_operand(x)) return fp::invalid<long double>();  // as the x87 takes it
  if (fp::is_nan(x)) return x;
  if (!fp::magnitude_below<0x1p65L>(x)) return just_short_of(half_pi<long double>.hi, sign_of(x));

  // The sign goes on before the sums, so that the last one rounds on the side of the angle: a
  // magnitude rounded up and then negated would lie past -pi/2 where x is large.
  const auto& [hi, lo] = Radians::angles[right_angle_row];
  const double sign = sign_of(x);
  return (atan_of_degree_5(-1 / x) + sign * lo) + sign * hi;
}

}  // namespace

VORN_EXPORT long double __libm_atanl_ex(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_atanl_ex, x);
  if (fp::magnitude_in<0x1p-7L, 0x1p11L>(x)) [[likely]]
    return atan_by_table<Radians>(x);
  return fp::magnitude_below<1.0L>(x) ? atanl_small(x) : atanl_large(x);
}

}  // namespace vorn::invtrig::extended
