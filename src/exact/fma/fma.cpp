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
VORN_RARE double fma_rare(double x, double y, double z) {
  if (fp::is_nan(x)) return fp::times_one(x);
  if (fp::is_nan(y)) return fp::times_one(y);
  if (fp::is_nan(z)) return fp::times_one(z);
  if (fp::is_infinite(z) && fp::is_finite(x) && fp::is_finite(y)) return z;
  const double product = special_product(x, y);
  // A product that underflowed to zero keeps its own sign. One that denormals-are-zero made from a
  // subnormal factor is an exact zero, and sums with z as zeros do.
  if (fp::is_zero(z) && x != 0 && y != 0) return product;
  return product + z;
}

// The flags of comparisons of the operands: denormal for a subnormal, invalid for a signalling NaN.
VORN_INLINE void raise_denormal(double a, double b, double c) {
  fp::evaluate(unordered(a, b));
  fp::evaluate(unordered(c, c));
}

// The method in 64-bit words. The product of the significands, from four products of their 21-bit
// and 32-bit halves, is held as a High word of 51 or 52 bits over a Low word of 54. The gap
// D = E_p - E_z + 2 of the exponents places z against them, with its leading bit at bit 52 - D of
// High; each range of D does only the shifts that it needs. Where bits of z fall below Low, or
// bits of the product below the round word, only whether any of them is set is kept, as a sticky
// bit below the round bit.

constexpr int low_bits = 54;
constexpr uint64_t low_mask = (uint64_t{1} << low_bits) - 1;
constexpr uint64_t leading_bit = fp::Format<double>::leading_bit;  // 2^52

// The `count` low bits of n, for a count below 64.
VORN_INLINE uint64_t low_bits_of(uint64_t n, unsigned count) {
  return n & ((uint64_t{1} << count) - 1);
}

// m_x * m_y = high * 2^54 + low, with high from 2^50 to 2^52.
struct Product {
  uint64_t high;
  uint64_t low;
};

VORN_INLINE Product product_of(uint64_t a, uint64_t b) {
  const uint64_t a_high = a >> word_bits, a_low = low_word(a);
  const uint64_t b_high = b >> word_bits, b_low = low_word(b);
  const uint64_t high = a_high * b_high;
  const uint64_t middle = a_high * b_low + b_high * a_low;
  const uint64_t low = a_low * b_low;
  const uint64_t sum = low_bits_of(low, low_bits) + (low_bits_of(middle, 22) << word_bits);
  return {(high << 10) + (middle >> 22) + (low >> low_bits) + (sum >> low_bits), sum & low_mask};
}

// high:low shifted left by `places`, which brings the leading bit of high to bit 52; the rest of
// low, left-aligned, is the round word.
VORN_INLINE double finished(bool negative, int field, uint64_t high, uint64_t low, unsigned places,
                            bool sticky) {
  const uint64_t significand = high << places | low >> (low_bits - places);
  const uint64_t round = low << (64 - low_bits + places) | static_cast<uint64_t>(sticky);
  return rounded<double>(negative, field, significand, round);
}

// x * y and z of the same sign.
VORN_INLINE double added(bool negative, int product_field, Product p, const Operand& z, int gap) {
  uint64_t high = p.high, low = p.low;
  const uint64_t mz = z.significand;
  if (gap <= 0) {
    // z at least two binades above the product, which is high >> k in units of z's last place.
    const auto k = static_cast<unsigned>(-gap);
    if (k > 53) return rounded<double>(negative, z.field, mz, high | low);
    uint64_t significand = mz + (high >> k);
    // The k low bits of high over the 54 of low: the first 64 are the round word.
    const uint64_t part = low_bits_of(high, k);
    uint64_t round;
    if (k <= 10) {
      round = fp::shift_left(part, 64 - k) | low << (10 - k);
    } else {
      round =
          part << (64 - k) | low >> (k - 10) | static_cast<uint64_t>(low_bits_of(low, k - 10) != 0);
    }
    int field = z.field;
    if (significand >> 53 != 0) {
      round = (significand & 1) << 63 | round >> 1 | (round & 1);
      significand >>= 1;
      ++field;
    }
    return rounded<double>(negative, field, significand, round);
  }
  bool sticky = false;
  if (gap <= 54) {
    const auto d = static_cast<unsigned>(gap);
    high += mz >> d;
    low += low_bits_of(mz, d) << (low_bits - d);
  } else if (gap <= 107) {
    const auto d = static_cast<unsigned>(gap - low_bits);
    low += mz >> d;
    sticky = low_bits_of(mz, d) != 0;
  } else {
    sticky = true;
  }
  high += low >> low_bits;
  low &= low_mask;
  // high lies between 2^50 and 2^53.
  const unsigned places = high >> 52 != 0 ? 0 : high >> 51 != 0 ? 1 : 2;
  return finished(negative, product_field + 2 - static_cast<int>(places), high, low, places,
                  sticky);
}

// x * y less than z, of the opposite sign, by more than a binade: the result has z's sign, and its
// exponent or one less.
VORN_INLINE double subtracted_from_addend(Product p, const Operand& z, unsigned k) {
  const uint64_t mz = z.significand;
  if (k > 54) {
    // The product is below an eighth of z's last place.
    constexpr uint64_t round = ~uint64_t{1};
    if (mz - 1 < leading_bit) return rounded<double>(z.negative, z.field - 1, 2 * mz - 1, round);
    return rounded<double>(z.negative, z.field, mz - 1, round);
  }
  // The 54 bits of the product below z's last place, taken from zero, and the bits below them.
  const uint64_t below = low_bits_of(p.high, k) << (low_bits - k) | p.low >> k;
  const bool lost = low_bits_of(p.low, k) != 0;
  const uint64_t fraction = (0 - below - static_cast<uint64_t>(lost)) & low_mask;
  uint64_t significand = mz - (p.high >> k) - static_cast<uint64_t>(below != 0 || lost);
  uint64_t round = fraction << (64 - low_bits) | static_cast<uint64_t>(lost);
  int field = z.field;
  if (significand < leading_bit) {
    significand = significand << 1 | round >> 63;
    round <<= 1;
    --field;
  }
  return rounded<double>(z.negative, field, significand, round);
}

// x * y and z of opposite signs within two binades of each other, aligned exactly: the difference
// may cancel any number of places, and either may be the larger.
VORN_INLINE double cancelled(bool product_negative, int product_field, Product p, uint64_t mz,
                             unsigned d) {
  uint64_t high = p.high, low = p.low;
  low -= low_bits_of(mz, d) << (low_bits - d);
  high -= (mz >> d) + (low >> 63);
  low &= low_mask;
  if ((high | low) == 0) return exact_zero<double>();
  bool negative = product_negative;
  if (static_cast<int64_t>(high) < 0) {
    low = (0 - low) & low_mask;
    high = 0 - high - static_cast<uint64_t>(low != 0);
    negative = !negative;
  }
  if (high != 0) {
    const int top = 63 - std::countl_zero(high);
    return finished(negative, product_field + top - 50, high, low, static_cast<unsigned>(52 - top),
                    false);
  }
  const int top = 63 - std::countl_zero(low);
  if (top == 53) return rounded<double>(negative, product_field - 51, low >> 1, low << 63);
  return rounded<double>(negative, product_field + top - 104, low << (52 - top), 0);
}

// x * y and z of opposite signs.
VORN_INLINE double subtracted(bool product_negative, int product_field, Product p, const Operand& z,
                              int gap) {
  if (gap < 0) return subtracted_from_addend(p, z, static_cast<unsigned>(-gap));
  const uint64_t mz = z.significand;
  if (gap <= 3)
    return cancelled(product_negative, product_field, p, mz, static_cast<unsigned>(gap));

  uint64_t high = p.high, low = p.low;
  bool sticky = false;
  if (gap <= 54) {
    const auto d = static_cast<unsigned>(gap);
    low -= low_bits_of(mz, d) << (low_bits - d);
    high -= mz >> d;
  } else if (gap <= 108) {
    // Bits of z lost below low borrow one place more, and leave its nonzero complement below.
    const auto d = static_cast<unsigned>(gap - low_bits);
    sticky = low_bits_of(mz, d) != 0;
    low -= (mz >> d) + static_cast<uint64_t>(sticky);
  } else {
    low -= 1;
    sticky = true;
  }
  high -= low >> 63;
  low &= low_mask;
  // high lies between 2^49 and 2^52.
  const unsigned places = high >> 51 != 0 ? 1 : high >> 50 != 0 ? 2 : 3;
  return finished(product_negative, product_field + 2 - static_cast<int>(places), high, low, places,
                  sticky);
}

VORN_INLINE double sum_in_long_words(const Operand& x, const Operand& y, const Operand& z) {
  const Product p = product_of(x.significand, y.significand);
  const int product_field = x.field + y.field - fp::Format<double>::bias;
  const int gap = product_field - z.field + 2;
  const bool product_negative = x.negative != y.negative;
  if (product_negative == z.negative) return added(product_negative, product_field, p, z, gap);
  return subtracted(product_negative, product_field, p, z, gap);
}

VORN_RARE double fma_rare_by_bits(double x, double y, double z) {
  // By comparison, so that a factor that denormals-are-zero takes for zero sums as a zero.
  if (x == 0 || y == 0) return special_multiply_add(x, y, z);
  if (fp::is_zero(z)) {
    // Only the sign of a NaN product can change here.
    const uint64_t sign = (fp::bits(x) ^ fp::bits(y)) & fp::Format<double>::sign_mask;
    return fp::from_bits(fp::bits(special_product(x, y)) | sign);
  }
  raise_denormal(x, y, z);
  if (fp::is_finite(z)) return special_multiply_add(x, y, z);
  if (fp::is_nan(z)) return fp::times_one(z);
  return fp::is_finite(x) && fp::is_finite(y) ? z : special_multiply_add(x, y, z);
}

VORN_INLINE double fma_in_words(double x, double y, double z) {
  if (!is_ordinary_factor(x) || !is_ordinary_factor(y) || !is_ordinary_term(z)) [[unlikely]]
    return fma_rare_by_bits(x, y, z);
  // |x * y| >= 2^1025 overflows whatever z is, in the direction of the product.
  if (fp::biased_exponent(x) + fp::biased_exponent(y) >= 3071) [[unlikely]] {
    raise_denormal(x, y, z);
    return fp::opaque(x) * y;
  }
  if (fp::is_subnormal(x) || fp::is_subnormal(y) || fp::is_subnormal(z)) raise_denormal(x, y, z);
  return sum_in_long_words(operand_of(x), operand_of(y), operand_of(z));
}

}  // namespace

VORN_EXPORT double __libm_fma_ex(double x, double y, double z) {
  return by_integers<Denormals::flushed, fma_rare>(x, y, z);
}
VORN_EXPORT double __bwr_fma(double x, double y, double z) {
  return by_integers<Denormals::untouched, fma_rare>(x, y, z);
}
VORN_EXPORT double __libm_fma_e7(double x, double y, double z) { return fma_in_words(x, y, z); }
VORN_EXPORT VORN_AVX double __libm_fma_l9(double x, double y, double z) { return fp::fma(x, y, z); }

}  // namespace vorn::exact
