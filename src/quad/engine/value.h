// The engine's working number, and its sums and products.
//
// A value has a 128-bit fraction, 15 bits more than binary128, and an exponent with room to spare.
// No operation rounds, raises a flag or checks a range: each drops the bits that do not fit, and a
// result is rounded once, when it is packed.
#pragma once

#include <bit>

#include "fp/bits.h"

namespace vorn::quad::engine {

inline constexpr uint32_t minus = 0x8000'0000;
inline constexpr uint64_t top_bit = uint64_t{1} << 63;

// Far enough below any other exponent for a sum to ignore the operand that has it.
inline constexpr int32_t zero_exponent = -(1 << 18);

// An exponent so far outside binary128 that packing overflows or, for its negative, underflows.
inline constexpr int32_t huge_exponent = 1 << 16;

VORN_INLINE constexpr uint128_t join(uint64_t high, uint64_t low) {
  return uint128_t{high} << 64 | low;
}
VORN_INLINE constexpr uint64_t high_of(uint128_t n) { return static_cast<uint64_t>(n >> 64); }
VORN_INLINE constexpr uint64_t low_of(uint128_t n) { return static_cast<uint64_t>(n); }
VORN_INLINE constexpr uint64_t high_product(uint64_t a, uint64_t b) {
  return high_of(uint128_t{a} * b);
}

// +-fraction * 2^(exponent - 128). It is normalised if the fraction's top bit is set, and its
// magnitude then lies in [2^(exponent - 1), 2^exponent).
struct Value {
  uint32_t sign;  // 0 or minus
  int32_t exponent;
  uint64_t high;
  uint64_t low;

  VORN_INLINE static constexpr Value of(uint32_t sign, int32_t exponent, uint128_t fraction) {
    return {sign, exponent, high_of(fraction), low_of(fraction)};
  }

  VORN_INLINE constexpr uint128_t fraction() const { return join(high, low); }
  VORN_INLINE constexpr bool is_negative() const { return (sign & minus) != 0; }
  VORN_INLINE constexpr bool is_zero() const { return (high | low) == 0; }
  VORN_INLINE constexpr bool is_power_of_two() const { return high == top_bit && low == 0; }

  constexpr bool operator==(const Value&) const = default;  // of the fields
};

// An approximation, and whether it is known to be the true result.
struct Result {
  Value value;
  bool exact;
};

inline constexpr Value zero = {0, zero_exponent, 0, 0};
inline constexpr Value one = {0, 1, top_bit, 0};

VORN_INLINE constexpr Value with_sign(Value x, uint32_t sign) {
  return {sign, x.exponent, x.high, x.low};
}
VORN_INLINE constexpr Value abs(Value x) { return with_sign(x, 0); }
VORN_INLINE constexpr Value negate(Value x) { return with_sign(x, x.sign ^ minus); }
VORN_INLINE constexpr Value negate_if(bool condition, Value x) {
  return with_sign(x, x.sign ^ (condition ? minus : 0));
}

// x * 2^n
VORN_INLINE constexpr Value scale(Value x, int32_t n) {
  return {x.sign, x.exponent + n, x.high, x.low};
}

// A zero keeps its sign, and gets the zero exponent.
VORN_INLINE constexpr Value normalise(Value x) {
  if (x.high == 0) [[unlikely]] {
    if (x.low == 0) return with_sign(zero, x.sign);
    x = {x.sign, x.exponent - 64, x.low, 0};
  }
  const int shift = std::countl_zero(x.high) & 63;
  return Value::of(x.sign, x.exponent - shift, x.fraction() << shift);
}

VORN_INLINE constexpr Value from_unsigned(uint64_t n) { return normalise({0, 64, n, 0}); }

VORN_INLINE constexpr Value from_integer(int64_t n) {
  const auto word = static_cast<uint64_t>(n);
  return negate_if(n < 0, from_unsigned(n < 0 ? -word : word));
}

// What becomes of the leading zeros that a difference leaves.
enum class Cancellation : uint8_t { normalised, kept };

// x + y. The operand with the smaller exponent loses the bits that it has below the other's last
// place, without a sticky bit. A sum of like signs is normalised if the larger operand is.
template <Cancellation cancellation = Cancellation::normalised>
VORN_INLINE constexpr Value add(Value x, Value y) {
  const bool in_order = x.exponent >= y.exponent;
  const Value larger = in_order ? x : y;
  const Value smaller = in_order ? y : x;
  const uint32_t gap =
      static_cast<uint32_t>(larger.exponent) - static_cast<uint32_t>(smaller.exponent);
  if (gap >= 128) [[unlikely]]
    return larger;

  const uint128_t aligned = smaller.fraction() >> gap;
  if (x.is_negative() == y.is_negative()) {
    const uint128_t sum = larger.fraction() + aligned;
    const unsigned carry = sum < aligned;
    return Value::of(larger.sign, larger.exponent + static_cast<int32_t>(carry),
                     sum >> carry | join(uint64_t{carry} << 63, 0));
  }
  const Value difference =
      larger.fraction() >= aligned
          ? Value::of(larger.sign, larger.exponent, larger.fraction() - aligned)
          : Value::of(smaller.sign, larger.exponent, aligned - larger.fraction());
  return cancellation == Cancellation::normalised ? normalise(difference) : difference;
}

// x - x is a zero with the sign of x.
template <Cancellation cancellation = Cancellation::normalised>
VORN_INLINE constexpr Value subtract(Value x, Value y) {
  return add<cancellation>(x, negate(y));
}

// The upper half of a * b, short by 0, 1 or 2.
VORN_INLINE constexpr uint128_t truncated_product(uint128_t a, uint128_t b) {
  return uint128_t{high_of(a)} * high_of(b) + high_product(high_of(a), low_of(b)) +
         high_product(low_of(a), high_of(b));
}

struct WideProduct {
  uint128_t upper;
  uint128_t lower;
};

VORN_INLINE constexpr WideProduct wide_product(uint128_t a, uint128_t b) {
  const uint128_t first = uint128_t{high_of(a)} * low_of(b) + high_product(low_of(a), low_of(b));
  const uint128_t second = uint128_t{low_of(a)} * high_of(b) + low_of(first);
  return {uint128_t{high_of(a)} * high_of(b) + high_of(first) + high_of(second), a * b};
}

// x * y, truncated and not normalised: normalised operands leave at most one leading zero.
VORN_INLINE constexpr Value multiply(Value x, Value y) {
  return Value::of(x.sign ^ y.sign, x.exponent + y.exponent,
                   truncated_product(x.fraction(), y.fraction()));
}

VORN_INLINE constexpr Value square(Value x) { return multiply(x, x); }

struct ExactProduct {
  Value hi;
  Value lo;
};

// hi + lo = x * y. Both have the product's sign, and neither is normalised.
VORN_INLINE constexpr ExactProduct multiply_exactly(Value x, Value y) {
  const auto [upper, lower] = wide_product(x.fraction(), y.fraction());
  const uint32_t sign = x.sign ^ y.sign;
  const int32_t exponent = x.exponent + y.exponent;
  return {Value::of(sign, exponent, upper), Value::of(sign, exponent - 128, lower)};
}

}  // namespace vorn::quad::engine
