// atan x in degrees, in long double and always rounded to nearest: by the table of extended.h for
// 2^-7 <= |x| < 2^11, below that by the series alone, and above it as 90 - atand(1/x).
#include <vorn/invtrig.h>

#include "invtrig/atan/extended.h"
#include "invtrig/subnormal.h"

namespace vorn::invtrig::extended {
namespace {

// For 0 < |x| < 2^-5600, where the tail of x * 180/pi might underflow.
long double atandl_tiny(long double x) {
  const long double scaled = x * 0x1p5600L;
  const Pair product = Degrees::convert(split_32(scaled), scaled);
  const auto [sum, error] = fp::fast_two_sum(product.hi, product.lo);
  const auto [head, rest] = fp::split<20>(sum);
  const long double tail = rest + error;

  // A subnormal result would suffer from a second rounding, which takes it up to 2^-7 ulp past
  // the midpoint where it keeps 58 bits. The head of 44 bits scales exactly where the result keeps
  // them; below, the head is cut on the result's grid.
  constexpr long double long_subnormals_start = fp::from_fields(0, 0x000f'ffff'0000'0001);
  constexpr long double long_subnormals_end = fp::from_fields(0, 0x023b'e8d4'4a53'a723);
  if (fp::magnitude_below<long_subnormals_start>(x))
    return unscaled<5600, long double>({sum, error});
  if (!fp::magnitude_in<long_subnormals_start, long_subnormals_end>(x)) {
    // A subnormal angle, inexact as every angle of a nonzero x is, raises underflow even where
    // the scaling happens to be exact.
    const long double angle = (tail + head) * 0x1p-5600L;
    fp::raise_underflow_if_tiny(angle);
    return angle;
  }
  fp::raise_underflow<long double>();
  const auto unscaled = [](long double part) { return part * 0x1p-5600L; };
  return fp::scaled_once<fp::Cut::split, 20>(Pair{sum, error}, unscaled);
}

// |x| < 2^-7
long double atandl_small(long double x) {
  if (fp::is_invalid_operand(x)) return fp::invalid<long double>();  // as the x87 takes it
  if (fp::is_zero(x)) return x;
  if (fp::magnitude_below<0x1p-5600L>(x)) return atandl_tiny(x);
  const long double rest = fp::magnitude_below<0x1p-80L>(x) ? 0 : excess<Degrees>(x);
  const auto [hi, lo] = Degrees::angle(split_32(x), x, rest);
  return hi + lo;
}

// |x| >= 2^11, or a NaN.
long double atandl_large(long double x) {
  if (fp::is_invalid_operand(x)) return fp::invalid<long double>();  // as the x87 takes it
  if (fp::is_nan(x)) return x;
  if (fp::is_infinite(x)) return fp::copy_sign(90.0L, x);
  if (!fp::magnitude_below<0x1p65L>(x)) return just_short_of(90, sign_of(x));

  const long double t = -1 / fp::abs(x);
  const long double z = t * t;
  const long double rest = fp::horner(z, -0x1.3193d66ed2bf6f44p4L, 0x1.6eb1664b82ad4ad2p3L) * z * t;
  const auto [hi, lo] = Degrees::angle(split_32(t), t, rest);
  return sign_of(x) * (90 + (hi + lo));
}

}  // namespace

VORN_EXPORT long double atandl(long double x) {
  constexpr fp::Mode mode = fp::Mode::extended | fp::Mode::x87_nearest;
  if (!fp::holds<mode>()) [[unlikely]]
    return fp::call_in<mode>(atandl, x);
  if (fp::magnitude_in<0x1p-7L, 0x1p11L>(x)) [[likely]]
    return atan_by_table<Degrees>(x);
  return fp::magnitude_below<1.0L>(x) ? atandl_small(x) : atandl_large(x);
}

}  // namespace vorn::invtrig::extended
