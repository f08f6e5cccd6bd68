// The way to the binary128 Bessel functions: the conversions to binary128, which is exact, and
// back, which rounds to 80 bits.
#pragma once

#include <vorn/quad.h>

#include "fp/fp.h"
#include "kolrt.h"
#include "special/bessel/special_values.h"

namespace vorn::special::bessel {

// The conversions to binary128, which is exact, and back.
VORN_INLINE vorn_quad widened(long double x) {
  vorn_quad wide;
  __ltoq(&wide, x);
  return wide;
}

VORN_INLINE long double narrowed(vorn_quad x) { return __qtol(&x); }

// Below this, J1(x) = x/2 - x^3/16 + ... is x/2 in binary128 too, which the narrowing leaves as it
// is in every direction where it is an 80-bit number, though the value lies just inside it.
inline constexpr long double first_order_half_below = 0x1p-54L;

// J1(x) or J-1(x), j, narrowed from binary128. Below twice the smallest normal number x/2 is exact
// there, and may be a midpoint of 80-bit subnormals, which the narrowing rounds to even though
// J1(x) lies just inside it; to nearest it goes toward zero. Below first_order_half_below the
// directed roundings take x/2 less a tiny amount, rounded once in 64 bits.
VORN_INLINE long double first_order_narrowed(vorn_quad j, long double x) {
  const long double result = narrowed(j);
  if (fp::magnitude_below<first_order_half_below>(x) && !fp::is_zero(x) &&
      !fp::is_invalid_operand(x) && fp::x87::rounding() != fp::Rounding::nearest) [[unlikely]]
    return fp::run_in<fp::Mode::extended, half_toward_zero<long double, Underflow::where_tiny>>(
        fp::copy_sign(x, result));
  const uint64_t significand = fp::fields(x).significand;
  if (!fp::magnitude_below<2 * fp::min_normal<long double>>(x) || (significand & 1) == 0 ||
      fp::mxcsr::rounding() != fp::Rounding::nearest ||
      fp::x87::rounding() != fp::Rounding::nearest) [[likely]]
    return result;
  return fp::copy_sign(fp::from_fields(0, significand >> 1), result);
}

}  // namespace vorn::special::bessel
