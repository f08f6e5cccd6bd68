// Reading binary16: sign bit 15, exponent bits 10 to 14 with bias 15, fraction bits 0 to 9. Every
// half has a float of the same value; a NaN keeps its payload, and gains the float's quiet bit.
#pragma once

#include "fp/bits.h"

namespace vorn::exact {

inline constexpr uint32_t half_patterns = 1 << 16;

namespace half {
inline constexpr uint32_t sign = 0x8000;
inline constexpr uint32_t exponent_mask = 0x7c00;
inline constexpr uint32_t fraction_mask = 0x3ff;
inline constexpr uint32_t quiet_bit = 0x200;
inline constexpr uint32_t largest_finite = 0x7bff;
inline constexpr int fraction_bits = 10;
inline constexpr int bias = 15;
}  // namespace half

inline constexpr int float_fraction_bits = fp::Format<float>::fraction_bits;

constexpr uint32_t float_bits_of(uint32_t half) {
  const uint32_t sign = (half & half::sign) << 16;
  const uint32_t field = (half & half::exponent_mask) >> half::fraction_bits;
  uint32_t fraction = half & half::fraction_mask;
  const uint32_t widened = fraction << (float_fraction_bits - half::fraction_bits);
  if (field == 0x1f) {
    if (fraction == 0) return sign | fp::Format<float>::infinity;
    return sign | fp::Format<float>::infinity | fp::Format<float>::quiet_bit | widened;
  }
  if (field != 0) return sign | (field - half::bias + fp::Format<float>::bias) << 23 | widened;
  if (fraction == 0) return sign;
  // A subnormal half is fraction * 2^-24, a normal float.
  int exponent = 1 - half::bias;
  while ((fraction & (1 << half::fraction_bits)) == 0) {
    fraction <<= 1;
    --exponent;
  }
  const uint32_t kept = (fraction & half::fraction_mask)
                        << (float_fraction_bits - half::fraction_bits);
  return sign | static_cast<uint32_t>(exponent + fp::Format<float>::bias) << 23 | kept;
}

// Exponent 31, the quiet bit clear and a payload.
constexpr bool fp16_is_a_snan(uint32_t half) {
  return (half & half::exponent_mask) == half::exponent_mask && (half & half::quiet_bit) == 0 &&
         (half & (half::quiet_bit - 1)) != 0;
}

struct DecodingTable {
  uint32_t entries[half_patterns];
};

}  // namespace vorn::exact
