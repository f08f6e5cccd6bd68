// atan x in degrees, in float: one polynomial in double, at x or, beyond 1, at -1/x.
#include <vorn/invtrig.h>

#include "invtrig/atan/degrees.h"

namespace vorn::invtrig::degrees {

VORN_EXPORT float __libm_atandf_ex(float x) {
  if (fp::magnitude_below<1.0f>(x)) {
    // Squared in float, a tiny x would underflow beside a normal result.
    const double z = fp::magnitude_below<0x1p-63f>(x) ? double{x} * x : x * x;
    return static_cast<float>(x * atand_over_argument(z));
  }
  if (fp::magnitude_bits(x) == fp::bits(1.0f)) return x * 45;

  const double t = -1.0 / x;
  return static_cast<float>(fp::copy_sign(90.0f, x) + t * atand_over_argument(t * t));
}

VORN_ALIAS(__bwr_atandf, __libm_atandf_ex);

}  // namespace vorn::invtrig::degrees
