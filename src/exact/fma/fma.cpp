// fma(x, y, z) = x * y + z, rounded once in the caller's direction, with the flags of that
// rounding.
//
// Where the processor has no fused instruction the sum is made in integers. The variants differ in
// what they do with NaNs, in whether denormals-are-zero reaches the operands and the result, and in
// the flags raised for operands that take no part in any arithmetic.
#include <vorn/exact.h>

#include "exact/fma/operands.h"

namespace vorn::exact {
namespace {

// Zeros, infinities, NaNs and factors of magnitude 1, whose sums the processor rounds once.
VORN_RARE double fma_of_special(double x, double y, double z) {
  if (fp::is_nan(x)) return fp::times_one(x);
  if (fp::is_nan(y)) return fp::times_one(y);
  if (fp::is_nan(z)) return fp::times_one(z);
  if (fp::is_infinite(z) && fp::is_finite(x) && fp::is_finite(y)) return z;
  const double product = fp::opaque(x) * y;
  // A product that underflowed to zero keeps its own sign.
  if (fp::is_zero(z) && !fp::is_zero(x) && !fp::is_zero(y)) return product;
  return product + z;
}

// The flags of comparisons of the operands: denormal for a subnormal, invalid for a signalling NaN.
VORN_INLINE void raise_denormal(double a, double b, double c) {
  fp::evaluate(unordered(a, b));
  fp::evaluate(unordered(c, c));
}

VORN_RARE double fma_of_special_by_bits(double x, double y, double z) {
  if (fp::is_zero(x) || fp::is_zero(y)) return fp::opaque(x) * y + z;
  if (fp::is_zero(z)) {
    // Only the sign of a NaN product can change here.
    const uint64_t sign = (fp::bits(x) ^ fp::bits(y)) & fp::Format<double>::sign_mask;
    return fp::from_bits(fp::bits(fp::opaque(x) * y) | sign);
  }
  raise_denormal(x, y, z);
  if (fp::is_finite(z)) return fp::opaque(x) * y + z;
  if (fp::is_nan(z)) return fp::times_one(z);
  return fp::is_finite(x) && fp::is_finite(y) ? z : fp::opaque(x) * y + z;
}

VORN_INLINE double fma_in_words(double x, double y, double z) {
  if (!is_ordinary_factor(x) || !is_ordinary_factor(y) || !is_ordinary_term(z)) [[unlikely]]
    return fma_of_special_by_bits(x, y, z);
  // |x * y| >= 2^1025 overflows whatever z is, in the direction of the product.
  if (fp::biased_exponent(x) + fp::biased_exponent(y) >= 3071) [[unlikely]] {
    raise_denormal(x, y, z);
    return fp::opaque(x) * y;
  }
  if (fp::is_subnormal(x) || fp::is_subnormal(y) || fp::is_subnormal(z)) raise_denormal(x, y, z);
  return sum_of_product(x, y, z);
}

}  // namespace

VORN_EXPORT double __libm_fma_ex(double x, double y, double z) {
  return by_integers<true, fma_of_special>(x, y, z);
}
VORN_EXPORT double __bwr_fma(double x, double y, double z) {
  return by_integers<false, fma_of_special>(x, y, z);
}
VORN_EXPORT double __libm_fma_e7(double x, double y, double z) { return fma_in_words(x, y, z); }
VORN_EXPORT VORN_AVX double __libm_fma_l9(double x, double y, double z) { return fp::fma(x, y, z); }

}  // namespace vorn::exact
