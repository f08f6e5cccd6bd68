// Division in two digits of 64 bits.
//
// One division of doubles gives the divisor's reciprocal as a head of 26 bits, whose products with
// the operands' heads are exact, and a tail. Together they give the first digit to within a unit.
// The second digit is the remainder times the reciprocal.
#pragma once

#include "quad/engine/seed.h"
#include "quad/engine/value.h"

namespace vorn::quad::engine {
namespace detail {

// A fraction / 2^65, as its first 26 bits and its next 53.
struct SplitFraction {
  double head;
  double tail;
};

VORN_INLINE SplitFraction split(Value x) {
  return {to_double(x.high >> 38 << 37),
          to_double(low_of(x.fraction() >> 49) << 11 >> 11) * 0x1p-16};
}

struct FirstDigit {
  uint128_t digit;      // about 2^64 times the quotient of the fractions
  uint64_t reciprocal;  // about 2^191 over the divisor's fraction
};

VORN_INLINE FirstDigit first_digit(Value x, Value y) {
  const QuietScope quiet;
  y.high = fp::opaque(y.high);
  x.high = fp::opaque(x.high);
  x.low = fp::opaque(x.low);

  // The margin exceeds the estimate's error, so that the tail is positive.
  constexpr uint64_t margin = 1280;
  const double estimate = 0x1p124 / to_double(y.high >> 1);
  const uint64_t head_bits = (truncate(estimate) - margin) >> 36 << 36;
  const double head = to_double(head_bits);
  const SplitFraction divisor = split(y);
  const double tail =
      ((0x1p124 - divisor.head * head) - divisor.tail * head) * (0x1p-184 * estimate);

  const SplitFraction dividend = split(x);
  const uint64_t quarter = fp::opaque(truncate(dividend.head * (0x1p-62 * head)));
  const uint64_t rest =
      fp::opaque(truncate((0x1p-60 * head) * dividend.tail + to_double(x.high >> 11 << 10) * tail));
  const uint64_t reciprocal = 4 * head_bits + fp::opaque(truncate(0x1p62 * tail));
  return {uint128_t{quarter} * 4 + rest, reciprocal != 0 ? reciprocal : ~uint64_t{0}};
}

// x / y from its digits, of which the first has a 65th bit if x has the larger fraction.
VORN_INLINE Value quotient(Value x, Value y, uint128_t first, uint64_t second) {
  if (high_of(first) > 1) [[unlikely]] {  // an estimate of a quotient just below 2 has reached it
    first = join(1, ~uint64_t{0});
    second = ~uint64_t{0};
  }
  const unsigned excess = high_of(first) & 1;
  return Value::of(x.sign ^ y.sign, x.exponent - y.exponent + static_cast<int32_t>(excess),
                   join(low_of(first), second) >> excess | join(uint64_t{excess} << 63, 0));
}

}  // namespace detail

// x / y within 3 units of its last place, for y other than 0. It is normalised if x is.
VORN_INLINE Value divide(Value x, Value y) {
  y = normalise(y);
  auto [digit, reciprocal] = detail::first_digit(x, y);

  // The remainder is about one word long, so it can be found modulo 2^128.
  const uint128_t taken = uint128_t{low_of(digit)} * y.high + high_product(low_of(digit), y.low) +
                          high_of(digit) * y.fraction();
  const auto difference = static_cast<int128_t>(x.fraction() - taken);
  uint64_t remainder = low_of(difference);
  if (difference < 0) [[unlikely]] {
    --digit;
    remainder += y.high + 1;
  } else if (high_of(difference) != 0) [[unlikely]] {
    ++digit;
    remainder -= y.high;
  }

  // The last bit marks the quotient as inexact.
  const uint64_t half_second = high_product(remainder, reciprocal);
  return detail::quotient(x, y, digit + (half_second >> 63), 2 * half_second + !x.is_zero());
}

// x / y to about 64 bits.
VORN_INLINE Value divide_short(Value x, Value y) {
  y = normalise(y);
  Value result = detail::quotient(x, y, detail::first_digit(x, y).digit, 0);
  result.low = 0;
  return result;
}

VORN_INLINE Value reciprocal(Value y) { return divide(one, y); }

}  // namespace vorn::quad::engine
