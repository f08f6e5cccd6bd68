// fma(x, y, z) = x * y + z, rounded once in the caller's direction, with the flags of that
// rounding.
//
// Where the processor has no fused instruction the sum is made in integers: in 32-bit words in the
// baseline and reproducible forms, and in 64-bit words in the other. The variants
// also differ in what they do with NaNs, in whether denormals-are-zero reaches the operands and the
// result, and in the flags raised for operands that take no part in any arithmetic.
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

// The method in 64-bit words. The product of the significands takes two words, and z is placed
// beside it in a window of 128 bits anchored on the larger of the two: 20 bits below the product's
// last place, or 64 below that of z where z is at least twice the product. What falls out of the
// window below is kept as a sticky last bit, at least 60 places below the last place of the result,
// and the anchor's last bit is zero, so that the jammed bit never makes an inexact sum look exact.

// The significand with its leading bit at 52, and the exponent of that bit.
struct Digits {
  uint64_t significand;
  int exponent;
};

VORN_INLINE Digits digits_of(double x) {
  const Significand unpacked = unpack(x);
  return {unpacked.significand >> 11, unpacked.exponent + 63};
}

VORN_INLINE uint128_t shift_right_jamming(uint128_t n, unsigned count) {
  if (count >= 128) return n != 0;
  return n >> count | static_cast<uint128_t>((n << (127 - count) << 1) != 0);
}

VORN_INLINE double sum_in_long_words(double x, double y, double z) {
  const Digits a = digits_of(x);
  const Digits b = digits_of(y);
  const Digits c = digits_of(z);
  const bool product_negative = fp::sign_bit(x) != fp::sign_bit(y);
  const bool same_signs = product_negative == fp::sign_bit(z);
  const uint128_t product = uint128_t{a.significand} * b.significand;  // 2^104 to 2^106
  // z is below 2^(2 - gap) times the product's leading power of two.
  const int gap = a.exponent + b.exponent - c.exponent + 2;

  uint128_t sum;
  int last_place;
  bool negative = product_negative;
  if (gap >= 0) {
    const uint128_t anchor = product << 20;
    const int shift = 74 - gap;
    const uint128_t addend =
        shift >= 0 ? uint128_t{c.significand} << shift : shift_right_jamming(c.significand, -shift);
    last_place = a.exponent + b.exponent - 124;
    if (same_signs) {
      sum = anchor + addend;
    } else if (anchor >= addend) {
      sum = anchor - addend;
    } else {  // only where z is exact in the window
      sum = addend - anchor;
      negative = !negative;
    }
  } else {
    const uint128_t anchor = uint128_t{c.significand} << 64;
    const int shift = 10 + gap;
    const uint128_t addend = shift >= 0 ? product << shift : shift_right_jamming(product, -shift);
    last_place = c.exponent - 116;
    negative = fp::sign_bit(z);
    sum = same_signs ? anchor + addend : anchor - addend;
  }
  if (sum == 0) return rounding_of<double>() == fp::Rounding::downward ? -0.0 : 0.0;

  const int zeros = leading_zeros(sum);
  const uint128_t aligned = sum << zeros;
  const auto significand = static_cast<uint64_t>(aligned >> 75);
  const uint64_t below = static_cast<uint64_t>(aligned >> 11) | ((aligned & 0x7ff) != 0);
  const int field = 127 - zeros + last_place + fp::Format<double>::bias;
  return rounded<double>(negative, field, significand, below);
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
  return sum_in_long_words(x, y, z);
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
