// x * y + z in binary128 with one rounding. Nothing is reported.
//
// The product is exact in 256 bits, and the sum is formed there. The smaller term loses bits only
// if it lies at least 29 places down, where little can cancel and a sticky bit will do for them.
#include <vorn/quad.h>

#include <optional>
#include <tuple>

#include "quad/exact/pack.h"

namespace vorn::quad {
namespace {

struct Digits256 {
  uint128_t high;
  uint128_t low;
};

// The value digits * 2^(exponent - 254), whose digits lie in [2^254, 2^255).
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

VORN_INLINE Digits256 full_product(uint128_t a, uint128_t b) {
  const uint128_t a_high = a >> 64, a_low = static_cast<uint64_t>(a);
  const uint128_t b_high = b >> 64, b_low = static_cast<uint64_t>(b);
  const auto middle = [](uint128_t product) { return Digits256{product >> 64, product << 64}; };
  return Digits256{a_high * b_high, a_low * b_low} + middle(a_high * b_low) +
         middle(a_low * b_high);
}

// With a sticky bit.
VORN_INLINE Digits256 shifted_right(Digits256 a, unsigned count) {
  if (count >= 128) return {0, shift_right_sticky(a.high, count - 128) | (a.low != 0)};
  return {a.high >> count, fp::shift_left(a.high, 128 - count) | shift_right_sticky(a.low, count)};
}

VORN_INLINE Term product_term(const Wide& x, const Wide& y) {
  const Digits256 digits = full_product(x.significand, y.significand);
  const int carry = digits.high >> 127;
  return {x.negative != y.negative, x.exponent + y.exponent + carry, shifted_right(digits, carry)};
}

VORN_INLINE Term addend_term(const Wide& z) {
  return {z.negative, z.exponent, {z.significand >> 1, 0}};
}

// digits * 2^(exponent - 254), for any digits but 0.
VORN_INLINE Quad pack_digits(bool negative, int exponent, Digits256 digits) {
  if (digits.high == 0) return pack(normalised(negative, exponent - 127, digits.low)).value;
  const int shift = leading_zeros(digits.high);
  const uint128_t significand = digits.high << shift | shift_right_sticky(digits.low, 128 - shift);
  return pack({negative, exponent + 1 - shift, significand}).value;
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
VORN_RARE std::optional<Quad> special_result(Quad x, Quad y, Quad z) {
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
    if (const auto result = special_result(x, y, z)) return *result;
  }
  const Term product = product_term(widen(x), widen(y));
  if (fp::is_zero(z)) return pack_digits(product.negative, product.exponent, product.digits);
  return rounded_sum(product, addend_term(widen(z)));
}

}  // namespace vorn::quad
