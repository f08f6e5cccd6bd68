// x * y + z rounded once, in integer arithmetic on 32-bit words, for finite non-zero x, y and z.
//
// A double or long double significand takes a leading word of `top` bits (21 or 32) and one word
// more, so that the product of two takes four words w0 to w3 with 64-bit sums; z sits in the first
// two with its leading bit where the product's is. The smaller of the two is shifted right against
// the other, and the bits that leave it below w3 are kept in a fifth, sticky word: its upper bits
// are the first 32 bits lost and its lowest bit also stands for any further one. That is enough,
// since a cancellation of more than one place happens only where the shift is of a place or less.
//
// A float significand has 24 bits, with a 32-bit extension and a sticky word below it.
#pragma once

#include <optional>

#include "exact/fma/rounding.h"

namespace vorn::exact {

// A finite non-zero operand, normalised, with the biased exponent of its leading bit, which is
// zero or negative for a subnormal.
struct Operand {
  bool negative;
  int field;
  uint64_t significand;  // leading bit at digits - 1
};

// A subnormal operand is made normal by giving it the exponent of 1 and subtracting 1, with the
// same sign, in the operand's own arithmetic: an exact difference that denormals-are-zero cannot
// reach, since both operands are normal.
template <class T>
VORN_INLINE Operand operand_of(const T& x) {
  using Format = fp::Format<T>;
  const bool negative = fp::sign_bit(x);
  if constexpr (fp::Extended<T>) {
    const fp::ExtendedFields f = fp::fields(x);
    if ((f.sign_exponent & Format::special_exponent) != 0) [[likely]]
      return {negative, f.sign_exponent & Format::special_exponent, f.significand};
    const long double scaled = fp::from_fields(
        static_cast<uint16_t>(f.sign_exponent | Format::bias), f.significand | Format::leading_bit);
    const long double normal =
        at_full_precision<sum<long double>>(scaled, fp::negate_if(negative, -1.0L));
    return {negative, fp::biased_exponent(normal) - (Format::bias - 1),
            fp::fields(normal).significand};
  } else {
    if (fp::biased_exponent(x) != 0) [[likely]]
      return {negative, fp::biased_exponent(x),
              static_cast<uint64_t>(fp::fraction(x) | Format::leading_bit)};
    const T scaled = fp::from_bits<T>(fp::bits(x) | fp::bits(T{1}));
    const T normal = fp::opaque(scaled) - fp::negate_if(negative, T{1});
    return {negative, fp::biased_exponent(normal) - (Format::bias - 1),
            static_cast<uint64_t>(fp::fraction(normal) | Format::leading_bit)};
  }
}

// w[0] to w[3], most significant first, and the sticky word w[4].
struct Words {
  uint32_t w[5];
};

inline constexpr int word_bits = 32;

VORN_INLINE uint32_t low_word(uint64_t n) { return static_cast<uint32_t>(n); }

// The four words of a * b, for a and b of one leading word and one low word each.
VORN_INLINE Words product_words(uint64_t a, uint64_t b) {
  const uint64_t a_high = a >> word_bits, a_low = low_word(a);
  const uint64_t b_high = b >> word_bits, b_low = low_word(b);
  const uint64_t high = a_high * b_high, low = a_low * b_low;
  const uint64_t cross = a_high * b_low, other_cross = a_low * b_high;
  Words p;
  p.w[3] = low_word(low);
  uint64_t sum = (low >> word_bits) + low_word(cross) + low_word(other_cross);
  p.w[2] = low_word(sum);
  sum = (sum >> word_bits) + (cross >> word_bits) + (other_cross >> word_bits) + low_word(high);
  p.w[1] = low_word(sum);
  p.w[0] = low_word((sum >> word_bits) + (high >> word_bits));
  p.w[4] = 0;
  return p;
}

// All five words shifted left, for count < 160: by whole words, then by the remainder.
VORN_INLINE Words shifted_left(const Words& a, unsigned count) {
  Words r;
  switch (count / word_bits) {
    case 0:
      r = a;
      break;
    case 1:
      r = {{a.w[1], a.w[2], a.w[3], a.w[4], 0}};
      break;
    case 2:
      r = {{a.w[2], a.w[3], a.w[4], 0, 0}};
      break;
    case 3:
      r = {{a.w[3], a.w[4], 0, 0, 0}};
      break;
    default:
      r = {{a.w[4], 0, 0, 0, 0}};
      break;
  }
  const unsigned places = count % word_bits;
  if (places != 0) {
    const unsigned back = word_bits - places;
    r = {{r.w[0] << places | r.w[1] >> back, r.w[1] << places | r.w[2] >> back,
          r.w[2] << places | r.w[3] >> back, r.w[3] << places | r.w[4] >> back, r.w[4] << places}};
  }
  return r;
}

// Four words, with a zero sticky word, shifted right; the bits that leave the sticky word are
// jammed into its last bit.
VORN_INLINE Words shifted_right_sticky(const Words& a, unsigned count) {
  Words r;
  bool lost;
  switch (count / word_bits) {
    case 0:
      r = a;
      lost = false;
      break;
    case 1:
      r = {{0, a.w[0], a.w[1], a.w[2], a.w[3]}};
      lost = false;
      break;
    case 2:
      r = {{0, 0, a.w[0], a.w[1], a.w[2]}};
      lost = a.w[3] != 0;
      break;
    case 3:
      r = {{0, 0, 0, a.w[0], a.w[1]}};
      lost = (a.w[2] | a.w[3]) != 0;
      break;
    default:
      return {{0, 0, 0, 0, 1}};  // a is not zero
  }
  const unsigned places = count % word_bits;
  if (places != 0) {
    const unsigned back = word_bits - places;
    lost |= r.w[4] << back != 0;
    r = {{r.w[0] >> places, r.w[1] >> places | r.w[0] << back, r.w[2] >> places | r.w[1] << back,
          r.w[3] >> places | r.w[2] << back, r.w[4] >> places | r.w[3] << back}};
  }
  r.w[4] |= lost;
  return r;
}

// One word of a + b with the carry of the word below, which it replaces by its own.
VORN_INLINE uint32_t add_word(uint32_t a, uint32_t b, uint64_t& carry) {
  const uint64_t sum = uint64_t{a} + b + carry;
  carry = sum >> word_bits;
  return low_word(sum);
}

// One word of a - b with the borrow of the word below, likewise.
VORN_INLINE uint32_t subtract_word(uint32_t a, uint32_t b, uint64_t& borrow) {
  const uint64_t difference = uint64_t{a} - b - borrow;
  borrow = difference >> 63;
  return low_word(difference);
}

// a + b or a - b, by add_word or subtract_word, from the sticky word up; the carry or the borrow
// out of w[0].
template <auto step>
VORN_INLINE bool combine_words(Words& a, const Words& b) {
  uint64_t carry = 0;
  a.w[4] = step(a.w[4], b.w[4], carry);
  a.w[3] = step(a.w[3], b.w[3], carry);
  a.w[2] = step(a.w[2], b.w[2], carry);
  a.w[1] = step(a.w[1], b.w[1], carry);
  a.w[0] = step(a.w[0], b.w[0], carry);
  return carry != 0;
}

template <class T>
VORN_INLINE T exact_zero() {
  return rounding_of<T>() == fp::Rounding::downward ? T{-0.0} : T{0};
}

// Words of a significand of T: the leading word holds its top bits, and the rest follow.
template <class T>
inline constexpr int top_bits = fp::Format<T>::digits - word_bits;

// m_x * m_y, whose leading bit lies at 2 * digits - 2 or one above, moved to the top of w0, with
// the exponent field that it then has.
template <class T>
VORN_INLINE Words product_at_top(const Operand& x, const Operand& y, int& field) {
  using Format = fp::Format<T>;
  constexpr int digits = Format::digits;
  constexpr unsigned lift = 3 * word_bits + top_bits<T> - 1 - (2 * digits - 2);
  const Words product = product_words(x.significand, y.significand);
  field = x.field + y.field - Format::bias;
  if (product.w[0] >> (2 * digits - 2 - 3 * word_bits + 1) != 0) {
    ++field;
    if constexpr (lift > 1) return shifted_left(product, lift - 1);
    return product;
  }
  return shifted_left(product, lift);
}

// sum + smaller, for terms of like signs, moved one place right where it grew a bit.
template <class T>
VORN_INLINE void add_aligned(Words& sum, int& field, const Words& smaller) {
  constexpr int top = top_bits<T>;
  const bool carry = combine_words<add_word>(sum, smaller);
  bool over = carry;  // a carry out of the leading word, which has room for it in a double
  if constexpr (top < word_bits) over = sum.w[0] >> top != 0;
  if (over) {
    const bool dropped = sum.w[4] & 1;
    sum = {{sum.w[0] >> 1, sum.w[1] >> 1 | sum.w[0] << 31, sum.w[2] >> 1 | sum.w[1] << 31,
            sum.w[3] >> 1 | sum.w[2] << 31, (sum.w[4] >> 1 | sum.w[3] << 31) | dropped}};
    if (carry) sum.w[0] |= uint32_t{1} << (top - 1);
    ++field;
  }
}

// sum - smaller, for terms of unlike signs, moved left until its leading bit is at the top; false
// where it cancels to zero.
template <class T>
VORN_INLINE bool subtract_aligned(Words& sum, int& field, const Words& smaller) {
  combine_words<subtract_word>(sum, smaller);  // sum >= smaller: no borrow leaves it
  // The first word with a one in it gives the count in whole words.
  int count = -(word_bits - top_bits<T>);
  if (sum.w[0] != 0)
    count += std::countl_zero(sum.w[0]);
  else if (sum.w[1] != 0)
    count += word_bits + std::countl_zero(sum.w[1]);
  else if (sum.w[2] != 0)
    count += 2 * word_bits + std::countl_zero(sum.w[2]);
  else if (sum.w[3] != 0)
    count += 3 * word_bits + std::countl_zero(sum.w[3]);
  else if (sum.w[4] != 0)
    count += 4 * word_bits + std::countl_zero(sum.w[4]);
  else
    return false;
  sum = shifted_left(sum, static_cast<unsigned>(count));
  field -= count;
  return true;
}

// For double and long double.
template <class T>
VORN_INLINE T sum_in_words(const Operand& x, const Operand& y, const Operand& z) {
  int product_field;
  const Words product = product_at_top<T>(x, y, product_field);
  const Words addend = {
      {static_cast<uint32_t>(z.significand >> word_bits), low_word(z.significand), 0, 0, 0}};

  const bool product_negative = x.negative != y.negative;
  const bool product_larger =
      product_field > z.field ||
      (product_field == z.field && (product.w[0] > addend.w[0] ||
                                    (product.w[0] == addend.w[0] && product.w[1] >= addend.w[1])));
  Words sum = product_larger ? product : addend;
  const Words smaller = shifted_right_sticky(
      product_larger ? addend : product,
      static_cast<unsigned>(product_larger ? product_field - z.field : z.field - product_field));
  int field = product_larger ? product_field : z.field;
  const bool negative = product_larger ? product_negative : z.negative;

  if (product_negative == z.negative)
    add_aligned<T>(sum, field, smaller);
  else if (!subtract_aligned<T>(sum, field, smaller))
    return exact_zero<T>();

  const uint64_t significand = uint64_t{sum.w[0]} << word_bits | sum.w[1];
  const uint32_t round = sum.w[2] | ((sum.w[3] | sum.w[4]) != 0);
  return rounded<T>(negative, field, significand, uint64_t{round} << word_bits);
}

// The float form: a 24-bit significand, a 32-bit extension and a sticky word.
struct Extended24 {
  uint32_t significand;
  uint32_t extension;
  uint32_t sticky;
};

VORN_INLINE Extended24 aligned(Extended24 a, unsigned d) {
  if (d == 0) return a;
  if (d < 32) {
    return {a.significand >> d, a.extension >> d | a.significand << (32 - d),
            a.extension << (32 - d)};
  }
  if (d < 64) {
    const unsigned below = d - 32;  // places of the significand that pass the extension
    const uint32_t sticky = below == 0 ? 0 : a.significand << (32 - below);
    return {0, fp::shift_right(a.significand, below), sticky | (a.extension != 0)};
  }
  return {0, 0, (a.significand | a.extension) != 0};
}

// The float form's significand and the word below it, with its sticky bit, before rounding.
struct Rounded24 {
  uint32_t significand;
  uint32_t round;
};

// larger + smaller, for terms of like signs, moved one place right where it grew a bit.
VORN_INLINE Rounded24 add_aligned(const Extended24& larger, const Extended24& smaller, int& field) {
  const uint64_t extension = uint64_t{larger.extension} + smaller.extension;
  const uint32_t significand =
      larger.significand + smaller.significand + static_cast<uint32_t>(extension >> 32);
  const auto low = low_word(extension);
  if (significand >> 24 == 0) return {significand, low | (smaller.sticky != 0)};
  ++field;
  return {significand >> 1, (significand & 1) << 31 | ((low | smaller.sticky) != 0)};
}

// larger - smaller, for terms of unlike signs, moved left until its leading bit is bit 23; nothing
// where it cancels to zero.
VORN_INLINE std::optional<Rounded24> subtract_aligned(const Extended24& larger,
                                                      const Extended24& smaller, int& field) {
  const uint64_t subtrahend = uint64_t{smaller.extension} + (smaller.sticky != 0);
  const auto extension = static_cast<uint32_t>(larger.extension - subtrahend);
  const uint32_t significand =
      larger.significand - smaller.significand - (subtrahend > larger.extension);
  const uint32_t sticky = 0 - smaller.sticky;
  if ((significand | extension | sticky) == 0) return std::nullopt;
  int count;
  if (significand != 0)
    count = std::countl_zero(significand << 8);
  else if (extension != 0)
    count = 24 + std::countl_zero(extension);
  else
    count = 56 + std::countl_zero(sticky);
  // The 88 bits as one number, shifted left by the count.
  const uint128_t all = (uint128_t{significand} << 64 | uint128_t{extension} << 32 | sticky)
                        << count;
  field -= count;
  return Rounded24{static_cast<uint32_t>(all >> 64),
                   static_cast<uint32_t>(all >> 32) | (low_word(static_cast<uint64_t>(all)) != 0)};
}

// m_x * m_y, which lies from 2^46 to 2^48, as a significand of 24 bits and its extension, with the
// exponent field that it then has.
VORN_INLINE Extended24 product_at_top(const Operand& x, const Operand& y, int& field) {
  const uint64_t product = x.significand * y.significand;
  if (product >> 47 != 0) {
    field = x.field + y.field - (fp::Format<float>::bias - 1);
    return {static_cast<uint32_t>(product >> 24), low_word(product) << 8, 0};
  }
  field = x.field + y.field - fp::Format<float>::bias;
  return {static_cast<uint32_t>(product >> 23), low_word(product) << 9, 0};
}

template <>
VORN_INLINE float sum_in_words<float>(const Operand& x, const Operand& y, const Operand& z) {
  int product_field;
  const Extended24 p = product_at_top(x, y, product_field);
  const Extended24 addend = {static_cast<uint32_t>(z.significand), 0, 0};

  const bool product_negative = x.negative != y.negative;
  const bool product_larger =
      product_field > z.field || (product_field == z.field && p.significand >= addend.significand);
  const Extended24 larger = product_larger ? p : addend;
  const Extended24 smaller = aligned(
      product_larger ? addend : p,
      static_cast<unsigned>(product_larger ? product_field - z.field : z.field - product_field));
  int field = product_larger ? product_field : z.field;
  const bool negative = product_larger ? product_negative : z.negative;

  Rounded24 sum;
  if (product_negative == z.negative) {
    sum = add_aligned(larger, smaller, field);
  } else {
    const std::optional<Rounded24> difference = subtract_aligned(larger, smaller, field);
    if (!difference) return exact_zero<float>();
    sum = *difference;
  }
  return rounded<float>(negative, field, sum.significand, uint64_t{sum.round} << 32);
}

}  // namespace vorn::exact
