// x * y + z in binary128 with one rounding. Nothing is reported.
//
// The product is exact in four 64-bit words P0 to P3, with its leading one at bit 48 of P0, and
// the sum is formed there. It is made from 32-bit pieces of the significands, each product of two
// pieces fitting a 64-bit register, unless a factor is a power of two, which only moves the other
// significand. The smaller term loses bits only if it lies at least 16 places down, where little
// can cancel and a sticky bit will do for them.
#include <vorn/quad.h>

#include <optional>
#include <tuple>

#include "exact/kernels.h"
#include "quad/exact/pack.h"

namespace vorn::quad {
namespace {

using exact::low_word;
using exact::word_bits;

// P0:P1 and P2:P3.
struct Digits256 {
  uint128_t high;
  uint128_t low;
};

// The place of the leading one of a term in its 256 bits: bit 48 of P0.
inline constexpr int leading_place = 128 + Format::digits - 1;

// The value digits * 2^(exponent - leading_place), whose digits lie in [2^240, 2^241).
struct Term {
  bool negative;
  int exponent;
  Digits256 digits;
};

VORN_INLINE Digits256 operator+(Digits256 a, Digits256 b) {
  const uint128_t low = a.low + b.low;
  return {a.high + b.high + (low < a.low), low};
}

VORN_INLINE Digits256 operator-(Digits256 a, Digits256 b) {
  return {a.high - b.high - (a.low < b.low), a.low - b.low};
}

// A significand of 113 bits in 32-bit pieces, most significant first; the first has 17 bits.
struct Pieces {
  uint32_t w[4];
};

VORN_INLINE Pieces pieces_of(uint128_t significand) {
  const auto high = static_cast<uint64_t>(significand >> 64),
             low = static_cast<uint64_t>(significand);
  return {{low_word(high >> word_bits), low_word(high), low_word(low >> word_bits), low_word(low)}};
}

// The eight words of a product of two significands, most significant first.
struct ProductWords {
  uint32_t w[8];
};

// One word of a * b + addend with the carry of the word below, which it replaces by its own. The
// sum stays below 2^64.
VORN_INLINE uint32_t multiply_add_word(uint32_t a, uint32_t b, uint32_t addend, uint64_t& carry) {
  const uint64_t sum = uint64_t{a} * b + addend + carry;
  carry = sum >> word_bits;
  return low_word(sum);
}

// Adds piece * b to the four words of p that end at w[last], and puts the carry in the word above
// them, which no earlier row has reached.
template <int last>
VORN_INLINE void add_row(ProductWords& p, uint32_t piece, const Pieces& b) {
  uint64_t carry = 0;
  p.w[last] = multiply_add_word(piece, b.w[3], p.w[last], carry);
  p.w[last - 1] = multiply_add_word(piece, b.w[2], p.w[last - 1], carry);
  p.w[last - 2] = multiply_add_word(piece, b.w[1], p.w[last - 2], carry);
  p.w[last - 3] = multiply_add_word(piece, b.w[0], p.w[last - 3], carry);
  p.w[last - 4] = low_word(carry);
}

// The 226-bit product of two significands of 113 bits, from sixteen products of pieces, a row for
// each piece of a from the lowest up.
VORN_INLINE ProductWords product_words(uint128_t a, uint128_t b) {
  const Pieces a_pieces = pieces_of(a), b_pieces = pieces_of(b);
  ProductWords p{};
  add_row<7>(p, a_pieces.w[3], b_pieces);
  add_row<6>(p, a_pieces.w[2], b_pieces);
  add_row<5>(p, a_pieces.w[1], b_pieces);
  add_row<4>(p, a_pieces.w[0], b_pieces);
  return p;
}

VORN_INLINE uint128_t joined(uint32_t w0, uint32_t w1, uint32_t w2, uint32_t w3) {
  return uint128_t{uint64_t{w0} << word_bits | w1} << 64 | (uint64_t{w2} << word_bits | w3);
}

// The product moved left by count < 128 places, which lose nothing.
VORN_INLINE Digits256 shifted_left(const ProductWords& p, unsigned count) {
  const uint128_t high = joined(p.w[0], p.w[1], p.w[2], p.w[3]);
  const uint128_t low = joined(p.w[4], p.w[5], p.w[6], p.w[7]);
  return {high << count | low >> (128 - count), low << count};
}

// With a sticky bit.
VORN_INLINE Digits256 shifted_right(Digits256 a, unsigned count) {
  if (count >= 128) return {0, shift_right_sticky(a.high, count - 128) | (a.low != 0)};
  return {a.high >> count, fp::shift_left(a.high, 128 - count) | shift_right_sticky(a.low, count)};
}

// Of the significands of x and y without their guard bits. A factor that is a power of two gives
// the other significand as it stands.
VORN_INLINE Term product_term(const Wide& x, const Wide& y) {
  const bool negative = x.negative != y.negative;
  const int exponent = x.exponent + y.exponent;
  const uint128_t x_digits = x.significand >> guard_bits, y_digits = y.significand >> guard_bits;
  if (x.significand == Format::leading_bit << guard_bits)
    return {negative, exponent, {y_digits, 0}};
  if (y.significand == Format::leading_bit << guard_bits)
    return {negative, exponent, {x_digits, 0}};

  // In [2, 4) the product's leading one is at bit 225, else at bit 224.
  const ProductWords product = product_words(x_digits, y_digits);
  const int carry = product.w[0] >> 1;
  constexpr unsigned lift = leading_place - 2 * (Format::digits - 1);
  return {negative, exponent + carry, shifted_left(product, lift - carry)};
}

VORN_INLINE Term addend_term(const Wide& z) {
  return {z.negative, z.exponent, {z.significand >> guard_bits, 0}};
}

// digits * 2^(exponent - leading_place), for any digits but 0.
VORN_INLINE Quad pack_digits(bool negative, int exponent, Digits256 digits) {
  constexpr int places_below = leading_place - 127;  // from the top bit of the low digits
  if (digits.high == 0)
    return pack(normalised(negative, exponent - places_below, digits.low)).value;
  const int shift = leading_zeros(digits.high);
  const uint128_t significand = digits.high << shift | shift_right_sticky(digits.low, 128 - shift);
  return pack({negative, exponent + (255 - leading_place) - shift, significand}).value;
}

// The sum of two opposite terms that cancel.
Quad cancelled() { return with_sign(fp::mxcsr::rounding() == Rounding::downward, zero); }

// Only the first term may have low digits, so it is the larger where the high ones are equal.
VORN_INLINE Quad rounded_sum(Term larger, Term smaller) {
  if (std::tie(larger.exponent, larger.digits.high) <
      std::tie(smaller.exponent, smaller.digits.high))
    std::swap(larger, smaller);
  const Digits256 change = shifted_right(smaller.digits, larger.exponent - smaller.exponent);
  const Digits256 sum =
      larger.negative == smaller.negative ? larger.digits + change : larger.digits - change;
  if ((sum.high | sum.low) == 0) return cancelled();
  return pack_digits(larger.negative, larger.exponent, sum);
}

// The result, unless x and y are finite and not zero and z is finite.
VORN_RARE std::optional<Quad> fma_rare(Quad x, Quad y, Quad z) {
  for (const Quad operand : {x, y, z})
    if (fp::is_nan(operand)) return quieted(operand, y, z);
  signal_if_subnormal(x, y, z);

  const bool negative = fp::sign_bit(x) != fp::sign_bit(y);
  const bool opposed = negative != fp::sign_bit(z);
  const bool zero_factor = fp::is_zero(x) || fp::is_zero(y);
  if (fp::is_infinite(x) || fp::is_infinite(y)) {
    if (zero_factor || (fp::is_infinite(z) && opposed)) return invalid_operation();
    return with_sign(negative, infinity);
  }
  if (fp::is_infinite(z)) return z;
  if (zero_factor) return fp::is_zero(z) && opposed ? cancelled() : z;
  return std::nullopt;
}

}  // namespace

VORN_EXPORT Quad __fmaq(Quad x, Quad y, Quad z) {
  if (!fp::is_normal(x) || !fp::is_normal(y) || !fp::is_normal(z)) [[unlikely]] {
    if (const auto result = fma_rare(x, y, z)) return *result;
  }
  const Term product = product_term(widen(x), widen(y));
  if (fp::is_zero(z)) return pack_digits(product.negative, product.exponent, product.digits);
  return rounded_sum(product, addend_term(widen(z)));
}

}  // namespace vorn::quad
