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

// A zero whose sign is the product of the signs of a and b.
VORN_INLINE Quad zero_signed_by_product(Quad a, Quad b) {
  return fp::negate_if(fp::sign_bit(a) != fp::sign_bit(b), zero);
}

}  // namespace vorn::complex::quad
