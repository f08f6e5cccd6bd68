// atan x in degrees: by the table of degrees.h for 2^-6 <= |x| < 64, below that by the polynomial
// alone, and above it as 90 - atand(1/x).
#include <vorn/invtrig.h>

#include "invtrig/atan/degrees.h"

namespace vorn::invtrig::degrees {
namespace {

// For 2^-28 <= |t| <= 2^-6.
VORN_INLINE double atand_by_polynomial(double t) {
  const auto [hi, lo] = convert(fp::split_by_clearing<27>(t));
  return hi + (lo + excess(t * degrees_per_radian));
}

// |x| < 2^-28
double atand_tiny(double x) {
  if (fp::is_zero(x)) return x;
  // Below the bound x has at most 47 bits, and 57x is exact; the second product alone rounds.
  if (fp::magnitude_below<least_with_normal_degrees>(x)) return 57 * x + 0x1.2ee0d31e0fbdcp-2 * x;
  const auto [hi, lo] = convert(fp::split_by_clearing<30>(x * 0x1p120));
  return (hi + lo) * 0x1p-120;
}

// |x| >= 64, or a NaN.
double atand_large(double x) {
  const double right_angle = fp::copy_sign(90.0, x);
  if (fp::magnitude_below<0x1p26>(x)) return right_angle - atand_by_polynomial(1 / x);
  if (fp::magnitude_below<0x1p53>(x)) return right_angle - 1 / x * degrees_per_radian;
  return fp::is_nan(x) ? x + x : right_angle;
}

}  // namespace

VORN_EXPORT double __libm_atand_ex(double x) {
  if (fp::magnitude_in<0x1p-6, 64.0>(x)) [[likely]] {
    if (fp::abs(x) == 1) return fp::copy_sign(45.0, x);  // which the table's sum is only to nearest
    const auto [hi, lo] = atand_by_table(breakpoint_of(x), fp::abs(x));
    return fp::copy_sign(hi + lo, x);
  }
  if (fp::magnitude_below<0x1p-28>(x)) return atand_tiny(x);
  return fp::magnitude_below<1.0>(x) ? atand_by_polynomial(x) : atand_large(x);
}

VORN_ALIAS(__bwr_atand, __libm_atand_ex);

}  // namespace vorn::invtrig::degrees
