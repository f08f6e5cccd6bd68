// cosh h and sinh h as factors of a complex result, in binary128.
#pragma once

#include "complex/quad/exponential.h"

namespace vorn::complex::quad {

struct HyperbolicProducts {
  Quad with_cosh;
  Quad with_sinh;
};

// cosh(h) a and sinh(h) b for a finite h. Where cosh h would overflow, it and |sinh h| are e^|h|/2
// to within 2^-16000, taken in parts, so that a product overflows only if its own value does.
VORN_INLINE HyperbolicProducts hyperbolic_products(Quad h, Quad a, Quad b) {
  if (fp::magnitude_below<highest_plain_exponent>(h)) {
    Quad sinh_h, cosh_h;
    __sinhcoshq(h, &sinh_h, &cosh_h);
    return {mul(cosh_h, a), mul(sinh_h, b)};
  }
  const ExpInParts growth = exp_in_parts(fp::abs(h));
  return {growth.times(a, true), fp::negate_if(fp::sign_bit(h), growth.times(b, true))};
}

inline constexpr Quad half_of_max = 0x1.ffffffffffffffffffffffffffffp16382Q;

// The part of tanh or tan that tends to sign(h) as |h| grows,
//
//   sign(h) (1 + delta),  delta = -(e^(-2|h|) + cos 2w) / (cosh 2h + cos 2w),
//
// w being the other part of the argument. It lies beyond +-1 where cos 2w < -e^(-2|h|), and within
// 8 ulps of it from |h| = 38.5 on, where the quotient's roundings in a directed mode cannot tell
// on which side: there it is formed from delta and rounded once. From |h| = 20 on, the denominator
// exceeds 2^56, and the errors of e^(-2|h|) and cos 2w and the roundings of the sum and quotient
// move delta by less than 2^-160, so that 1 + delta rounds as its value does but within 2^-160 of
// a number or a midpoint. The sign of delta errs only where cos 2w matches -e^(-2|h|) to 110 bits.
inline constexpr Quad beside_one_from = 20;

// Whether a quotient v for that part lies within 8 ulps of +-1.
VORN_INLINE bool lies_beside_one(Quad v) {
  return fp::magnitude_in<0x1.fffffffffffffffffffffffffff8p-1Q,
                          0x1.0000000000000000000000000008p0Q>(v);
}

// Beyond this denominator, |delta| lies below 2^-15999, where e^(-2|h|) and delta itself may
// underflow though the part is normal. 1 + delta rounds in every direction as 1 plus any number of
// its sign below 2^-115 does, and the smallest normal number stands for it. Its sign is that of
// cos 2w, which no binary128 w brings within many binades of e^(-2|h|), below 2^-16000 there.
inline constexpr Quad delta_only_signs_beyond = 0x1p16000Q;

// sign(h) (1 + delta) rounded once, with -(e^(-2|h|) + cos 2w) / `denominator` for delta.
VORN_RARE inline Quad part_beside_one(Quad h, Quad cosine_of_double, Quad denominator) {
  Quad shortfall;  // -delta
  if (greater(denominator, delta_only_signs_beyond))
    shortfall = fp::negate_if(fp::sign_bit(cosine_of_double), fp::min_normal<Quad>);
  else
    shortfall = div(add(__expq(mul(fp::abs(h), -2)), cosine_of_double), denominator);
  // -(1 + delta) is -1 - delta: the sign is set before the one rounding.
  return add(fp::negate_if(fp::sign_bit(h), one), fp::negate_if(!fp::sign_bit(h), shortfall));
}

// A zero whose sign is the product of the signs of a and b.
VORN_INLINE Quad zero_signed_by_product(Quad a, Quad b) {
  return fp::negate_if(fp::sign_bit(a) != fp::sign_bit(b), zero);
}

}  // namespace vorn::complex::quad
