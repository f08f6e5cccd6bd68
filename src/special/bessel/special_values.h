// The results of the double and the float forms that need no approximation.
#pragma once

#include "fp/fp.h"

namespace vorn::special::bessel {

// J1(x) = x/2 - x^3/16 + ..., for x != 0 with |x| below the last place of 1: x/2, and a tiny
// amount toward zero so that each direction rounds as it should. A subnormal result keeps the sign
// of x, also where it rounds to zero.
template <class T>
VORN_RARE T half_toward_zero(T x) {
  // Its square underflows.
  constexpr T tiny = fp::pow2<T>(fp::Format<T>::min_exponent * 4 / 5);
  const T result = T{0.5} * x - fp::copy_sign(tiny, x) * tiny;
  // Where x/2 is a midpoint of subnormals, the product has rounded it to even, which may lie away
  // from zero, before the tiny amount could count; to nearest it goes toward zero.
  if (fp::magnitude_below<2 * fp::min_normal<T>>(x) && (fp::bits(x) & 1) != 0 &&
      fp::mxcsr::rounding() == fp::Rounding::nearest) {
    fp::raise_underflow<T>();
    return fp::from_bits<T>((fp::bits(x) & fp::Format<T>::sign_mask) | fp::magnitude_bits(x) >> 1);
  }
  return result != 0 && fp::sign_bit(result) == fp::sign_bit(x) ? result : fp::copy_sign(T{0}, x);
}

// Y0 and Y1 of what is not a positive finite number: the IEEE results. The reproducible forms of
// the double functions return a NaN as they find it.
enum class NaNs : uint8_t { quieted, as_found };

template <class T, NaNs nans = NaNs::quieted>
VORN_INLINE T second_kind_special(T x) {
  if (fp::is_nan(x)) return nans == NaNs::quieted ? fp::times_one(x) : x;
  if (fp::is_zero(x)) return fp::pole<T>(true);
  return x > 0 ? T{0} : fp::invalid<T>();
}

}  // namespace vorn::special::bessel
