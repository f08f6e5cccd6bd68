// Reading binary16: sign bit 15, exponent bits 10 to 14 with bias 15, fraction bits 0 to 9. Every
// half has a float of the same value; a NaN keeps its payload, and gains the float's quiet bit.
#pragma once

#include "fp/bits.h"

namespace vorn::exact {

inline constexpr uint32_t half_patterns = 1 << 16;

using Half = fp::Layout<uint16_t, 11, 5>;

inline constexpr int float_fraction_bits = fp::Format<float>::fraction_bits;

constexpr uint32_t float_bits_of(uint32_t half) {
  const uint32_t sign = (half & Half::sign_mask) << 16;
  const uint32_t field = (half & Half::exponent_mask) >> Half::fraction_bits;
  uint32_t fraction = half & Half::fraction_mask;
  const uint32_t widened = fraction << (float_fraction_bits - Half::fraction_bits);
  if (field == 0x1f) {
    if (fraction == 0) return sign | fp::Format<float>::infinity;
    return sign | fp::Format<float>::infinity | fp::Format<float>::quiet_bit | widened;
  }
  if (field != 0) return sign | (field - Half::bias + fp::Format<float>::bias) << 23 | widened;
  if (fraction == 0) return sign;
  // A subnormal half is fraction * 2^-24, a normal float.
  int exponent = 1 - Half::bias;
  while ((fraction & (1 << Half::fraction_bits)) == 0) {
    fraction <<= 1;
    --exponent;
  }
  const uint32_t kept = (fraction & Half::fraction_mask)
                        << (float_fraction_bits - Half::fraction_bits);
  return sign | static_cast<uint32_t>(exponent + fp::Format<float>::bias) << 23 | kept;
}

// Exponent 31, the quiet bit clear and a payload.
constexpr bool fp16_is_a_snan(uint32_t half) {
  return (half & Half::exponent_mask) == Half::exponent_mask && (half & Half::quiet_bit) == 0 &&
         (half & (Half::quiet_bit - 1)) != 0;
}

struct DecodingTable {
  uint32_t entries[half_patterns];
};

}  // namespace vorn::exact
