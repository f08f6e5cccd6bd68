// The encodings of the four formats. Nothing here does floating-point arithmetic, so nothing raises
// a flag, quiets a NaN or depends on a mode.
#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "fp/attributes.h"

namespace vorn {

using std::int16_t, std::int32_t, std::int64_t, std::int8_t;
using std::uint16_t, std::uint32_t, std::uint64_t, std::uint8_t;
using int128_t = __int128;
using uint128_t = unsigned __int128;

// Only a carrier: its operators would call the compiler's runtime.
using Quad = __float128;

}  // namespace vorn

namespace vorn::fp {

// Whether an encoding holds the leading bit of its significand, as the 80-bit format does, or
// leaves it to be read from the exponent.
enum class LeadingBit : uint8_t { implicit, stored };

template <class Word, int precision, int exponent_width, LeadingBit leading = LeadingBit::implicit>
struct Layout {
  using Bits = Word;
  static constexpr bool stores_leading_bit = leading == LeadingBit::stored;
  static constexpr int digits = precision;
  static constexpr int fraction_bits = digits - 1;
  static constexpr int exponent_shift = fraction_bits + stores_leading_bit;
  static constexpr int sign_shift = exponent_shift + exponent_width;

  static constexpr int bias = (1 << (exponent_width - 1)) - 1;
  static constexpr int min_exponent = 1 - bias;  // of a normal number
  static constexpr int min_subnormal_exponent = min_exponent - fraction_bits;
  static constexpr int max_exponent = bias;
  static constexpr int special_exponent = 2 * bias + 1;  // the field of infinities and NaNs

  static constexpr Bits leading_bit = Bits{1} << fraction_bits;
  static constexpr Bits stored_leading_bit = stores_leading_bit ? leading_bit : 0;
  static constexpr Bits fraction_mask = leading_bit - 1;
  static constexpr Bits quiet_bit = leading_bit >> 1;
  static constexpr Bits exponent_mask = Bits{special_exponent} << exponent_shift;
  static constexpr Bits sign_mask = Bits{1} << sign_shift;
  static constexpr Bits infinity = exponent_mask | stored_leading_bit;
  static constexpr Bits min_normal = Bits{1} << exponent_shift | stored_leading_bit;
  static constexpr Bits max_finite = exponent_mask - 1;
};

template <class T>
struct Format;
template <>
struct Format<float> : Layout<uint32_t, 24, 8> {};
template <>
struct Format<double> : Layout<uint64_t, 53, 11> {};
template <>
struct Format<long double> : Layout<uint128_t, 64, 15, LeadingBit::stored> {};
template <>
struct Format<Quad> : Layout<uint128_t, 113, 15> {};

template <class T>
using Bits = typename Format<T>::Bits;

template <class T>
concept Extended = std::same_as<T, long double>;

template <class T>
concept Sse = std::same_as<T, float> || std::same_as<T, double>;

// The two fields of an 80-bit value, as they lie in memory.
struct [[gnu::may_alias]] alignas(long double) ExtendedFields {
  uint64_t significand;
  uint16_t sign_exponent;
};

// A long double argument arrives in memory. Left to itself, g++ would load it onto the x87 and
// store it again to see its bits, which takes 3 ns; this reads them where they lie. It is why the
// tests below take references, as should an inline function that hands its argument on to them.
VORN_INLINE constexpr ExtendedFields fields(const long double& x) {
  if (std::is_constant_evaluated() || __builtin_constant_p(x))
    return __builtin_bit_cast(ExtendedFields, x);
  const auto& stored = reinterpret_cast<const ExtendedFields&>(x);
  uint64_t significand = 0;
  uint32_t sign_exponent = 0;
  asm("movq %1, %0" : "=r"(significand) : "m"(stored.significand));
  asm("movzwl %1, %0" : "=r"(sign_exponent) : "m"(stored.sign_exponent));
  return {significand, static_cast<uint16_t>(sign_exponent)};
}

VORN_INLINE constexpr long double from_fields(uint16_t sign_exponent, uint64_t significand) {
  struct Slot {
    uint64_t significand;
    uint64_t sign_exponent;
  };
  return __builtin_bit_cast(long double, (Slot{significand, sign_exponent}));
}

template <class T>
VORN_INLINE constexpr Bits<T> bits(const T& x) {
  if constexpr (Extended<T>)
    return uint128_t{fields(x).sign_exponent} << 64 | fields(x).significand;
  else
    return __builtin_bit_cast(Bits<T>, x);
}

template <class T = double>
VORN_INLINE constexpr T from_bits(Bits<T> encoding) {
  if constexpr (Extended<T>)
    return from_fields(static_cast<uint16_t>(encoding >> 64), static_cast<uint64_t>(encoding));
  else
    return __builtin_bit_cast(T, encoding);
}

VORN_INLINE constexpr uint32_t high_word(double x) { return bits(x) >> 32; }
VORN_INLINE constexpr uint32_t low_word(double x) { return static_cast<uint32_t>(bits(x)); }

template <class T>
inline constexpr T infinity = from_bits<T>(Format<T>::infinity);
template <class T>
inline constexpr T max_finite = from_bits<T>(Format<T>::max_finite);
template <class T>
inline constexpr T min_normal = from_bits<T>(Format<T>::min_normal);

// Which piece holds x, where the binades from `origin` on are each cut into 2^`split` equal pieces,
// counted from origin's. For finite x >= origin > 0, in a format whose leading bit is implicit.
template <auto origin, int split, class T>
VORN_INLINE constexpr Bits<T> piece_from(const T& x) {
  static_assert(!Extended<T>);
  constexpr T from = origin;
  return (bits(x) - bits(from)) >> (Format<T>::fraction_bits - split);
}

// The encoding without its sign. It orders magnitudes, with the NaNs above infinity.
template <class T>
VORN_INLINE constexpr Bits<T> magnitude_bits(const T& x) {
  return bits(x) & (Format<T>::sign_mask - 1);
}

template <class T>
VORN_INLINE constexpr bool sign_bit(const T& x) {
  if constexpr (Extended<T>)
    return fields(x).sign_exponent >> 15;
  else
    return bits(x) >> Format<T>::sign_shift;
}

template <class T>
VORN_INLINE constexpr int biased_exponent(const T& x) {
  if constexpr (Extended<T>)
    return fields(x).sign_exponent & Format<T>::special_exponent;
  else
    return static_cast<int>(bits(x) >> Format<T>::exponent_shift) & Format<T>::special_exponent;
}

// floor(log2 |x|), for a normal x.
template <class T>
VORN_INLINE constexpr int exponent(const T& x) {
  return biased_exponent(x) - Format<T>::bias;
}

template <class T>
VORN_INLINE constexpr Bits<T> fraction(const T& x) {
  return bits(x) & Format<T>::fraction_mask;
}

// floor(log2 |x|) for a finite x, subnormal or not, from the place of its leading bit; below that
// of every other number for a zero.
template <class T>
VORN_INLINE constexpr int true_exponent(const T& x) {
  if (biased_exponent(x) != 0) [[likely]]
    return exponent(x);
  // The width of a word, by the compiler's count of leading zeros, which needs no library call.
  const auto width = [](uint64_t word) { return word != 0 ? 64 - __builtin_clzll(word) : 0; };
  const Bits<T> significand = fraction(x);
  int significand_width = width(static_cast<uint64_t>(significand));
  if constexpr (sizeof(Bits<T>) > sizeof(uint64_t))
    if (significand >> 64 != 0)
      significand_width = 64 + width(static_cast<uint64_t>(significand >> 64));
  return Format<T>::min_subnormal_exponent - 1 + significand_width;
}

// The exponent of the last place of a finite x: below that of a normal x by the fraction's width,
// and that of the smallest subnormal for a subnormal or a zero.
template <class T>
VORN_INLINE constexpr int last_place_exponent(const T& x) {
  return std::max(biased_exponent(x), 1) - Format<T>::bias - Format<T>::fraction_bits;
}

// A finite x as significand * 2^exponent in integers: the significand as it is stored, with the
// leading bit of a normal number made explicit, and the exponent of its last place. A subnormal or
// an 80-bit unnormal keeps its leading zeros, and zero gives a zero significand.
struct IntegerSignificand {
  uint64_t significand;
  int exponent;
};

template <class T>
VORN_INLINE constexpr IntegerSignificand integer_significand(const T& x) {
  static_assert(Format<T>::digits <= 64, "a binary128 significand needs 113 bits");
  const int exponent = last_place_exponent(x);
  if constexpr (Extended<T>)
    return {fields(x).significand, exponent};
  else
    return {fraction(x) | (biased_exponent(x) != 0 ? Format<T>::leading_bit : 0), exponent};
}

template <class T>
VORN_INLINE constexpr bool is_zero(const T& x) {
  return magnitude_bits(x) == 0;
}

template <class T>
VORN_INLINE constexpr bool is_finite(const T& x) {
  return biased_exponent(x) != Format<T>::special_exponent;
}

template <class T>
VORN_INLINE constexpr bool is_infinite(const T& x) {
  return magnitude_bits(x) == Format<T>::infinity;
}

// The 80-bit pseudo-infinities and pseudo-NaNs count as NaNs.
template <class T>
VORN_INLINE constexpr bool is_nan(const T& x) {
  if constexpr (Extended<T>)
    return !is_finite(x) && !is_infinite(x);
  else
    return magnitude_bits(x) > Format<T>::infinity;
}

template <class T>
VORN_INLINE constexpr bool is_signalling(const T& x) {
  return is_nan(x) && (bits(x) & Format<T>::quiet_bit) == 0;
}

// An 80-bit unnormal, whose stored leading bit is clear, is not normal.
template <class T>
VORN_INLINE constexpr bool is_normal(const T& x) {
  constexpr auto leading = Format<T>::stored_leading_bit;
  return static_cast<unsigned>(biased_exponent(x) - 1) < Format<T>::special_exponent - 1 &&
         (bits(x) & leading) == leading;
}

// An 80-bit encoding whose stored leading bit is clear under a non-zero exponent field: an
// unnormal, a pseudo-infinity or a pseudo-NaN. The x87 rejects each as an invalid operand, where a
// pseudo-denormal, under a zero field, is the number that its bits stand for.
VORN_INLINE constexpr bool is_invalid_operand(const long double& x) {
  return biased_exponent(x) != 0 && (bits(x) & Format<long double>::stored_leading_bit) == 0;
}

// Whether arithmetic takes x for a NaN: a NaN, or an 80-bit operand that the x87 rejects, of which
// it makes the default NaN, with invalid.
template <class T>
VORN_INLINE constexpr bool is_nan_operand(const T& x) {
  if constexpr (Extended<T>)
    return is_nan(x) || is_invalid_operand(x);
  else
    return is_nan(x);
}

template <class T>
VORN_INLINE constexpr bool is_subnormal(const T& x) {
  return biased_exponent(x) == 0 && !is_zero(x);
}

// The leading 32 bits (for 80-bit values, the exponent field) of the magnitude. Limits whose other
// bits are zero are compared on these alone, with a short immediate.
template <class T>
inline constexpr int top_shift = Extended<T> ? 64 : 8 * sizeof(T) - 32;

template <class T>
VORN_INLINE constexpr uint32_t top_of_magnitude(const T& x) {
  if constexpr (Extended<T>)
    return biased_exponent(x);
  else
    return static_cast<uint32_t>(bits(x) >> top_shift<T>) & 0x7fff'ffff;
}

template <class T>
consteval bool top_decides(T limit) {
  return bits(limit) % (Bits<T>{1} << top_shift<T>) == Format<T>::stored_leading_bit;
}

// |x| < limit. False for a NaN.
template <auto limit, class T>
VORN_INLINE constexpr bool magnitude_below(const T& x) {
  constexpr T bound = limit;
  if constexpr (top_decides(bound))
    return top_of_magnitude(x) < top_of_magnitude(bound);
  else
    return magnitude_bits(x) < magnitude_bits(bound);
}

// low <= |x| < high, with one comparison. False for a NaN.
template <auto low, auto high, class T>
VORN_INLINE constexpr bool magnitude_in(const T& x) {
  constexpr T from = low;
  constexpr T to = high;
  if constexpr (top_decides(from) && top_decides(to))
    return top_of_magnitude(x) - top_of_magnitude(from) <
           top_of_magnitude(to) - top_of_magnitude(from);
  else
    return magnitude_bits(x) - bits(from) < bits(to) - bits(from);
}

// low <= x < high for positive limits, with one comparison. False for a NaN.
template <auto low, auto high, class T>
VORN_INLINE constexpr bool positive_in(const T& x) {
  constexpr T from = low;
  constexpr T to = high;
  return bits(x) - bits(from) < bits(to) - bits(from);
}

template <class T>
VORN_INLINE constexpr T abs(T x) {
  if constexpr (Extended<T>)
    return __builtin_fabsl(x);
  else if constexpr (std::same_as<T, double>)
    return __builtin_fabs(x);
  else if constexpr (std::same_as<T, float>)
    return __builtin_fabsf(x);
  else
    return from_bits<T>(magnitude_bits(x));
}

template <class T>
VORN_INLINE constexpr T copy_sign(T magnitude, T sign) {
  if constexpr (Extended<T>)
    return __builtin_copysignl(magnitude, sign);
  else if constexpr (std::same_as<T, double>)
    return __builtin_copysign(magnitude, sign);
  else if constexpr (std::same_as<T, float>)
    return __builtin_copysignf(magnitude, sign);
  else
    return from_bits<T>(magnitude_bits(magnitude) | (bits(sign) & Format<T>::sign_mask));
}

// Without a branch, except on the x87.
template <class T>
VORN_INLINE constexpr T negate_if(bool negate, T x) {
  if constexpr (Extended<T>)
    return negate ? -x : x;
  else
    return from_bits<T>(bits(x) ^ (Bits<T>{negate} << Format<T>::sign_shift));
}

// x cut toward zero by clearing the `count` lowest bits of its encoding.
template <int count, class T>
VORN_INLINE constexpr T clear_low_bits(T x) {
  return from_bits<T>(bits(x) >> count << count);
}

// 2^n, for n in the normal range of T.
template <class T = double>
VORN_INLINE constexpr T pow2(int n) {
  const auto field = static_cast<uint32_t>(n + Format<T>::bias);
  return from_bits<T>(Bits<T>{field} << Format<T>::exponent_shift | Format<T>::stored_leading_bit);
}

// x * 2^n by an addition to the encoding, for normal x and x * 2^n.
template <class T>
VORN_INLINE constexpr T add_to_exponent(T x, int n) {
  return from_bits<T>(bits(x) + (static_cast<Bits<T>>(n) << Format<T>::exponent_shift));
}

// x with its exponent field replaced by that of 2^n.
template <class T>
VORN_INLINE constexpr T with_exponent(T x, int n) {
  return from_bits<T>((bits(x) & ~Format<T>::exponent_mask) | bits(pow2<T>(n)));
}

// Shifts that give 0 for a count of the word's width or more.
template <class Word>
VORN_INLINE constexpr Word shift_left(Word word, unsigned count) {
  return count < 8 * sizeof(Word) ? word << count : 0;
}

template <class Word>
VORN_INLINE constexpr Word shift_right(Word word, unsigned count) {
  return count < 8 * sizeof(Word) ? word >> count : 0;
}

// The zero bits above the leading one of a non-zero 128-bit word.
VORN_INLINE constexpr int leading_zeros(uint128_t word) {
  const auto high = static_cast<uint64_t>(word >> 64);
  return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<uint64_t>(word));
}

}  // namespace vorn::fp
