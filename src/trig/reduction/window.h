// The product of a large double with 2/pi, modulo 4, in integer arithmetic (Payne and Hanek).
//
// The exponent selects a window of 224 bits of 2/pi: earlier bits add only whole turns, and later
// ones next to nothing. No double lies within 2^-62 of a multiple of pi/4, so at least 90 bits of
// the fraction survive the cancellation.
#pragma once

#include <bit>

#include "trig/reduction/chunks.h"
#include "trig/reduction/reduction_tables.h"

namespace vorn::trig {

// A fixed-point number of 192 bits.
struct WideFraction {
  uint64_t high;
  uint128_t low;

  // 0 < count < 64
  VORN_INLINE WideFraction operator<<(int count) const {
    return {high << count | static_cast<uint64_t>(low >> (128 - count)), low << count};
  }
  VORN_INLINE WideFraction operator-() const { return {~high + (low == 0), -low}; }
};

// The fraction of |x| / (2 pi), for a finite |x| >= 1.
VORN_INLINE WideFraction fraction_of_turn(double x) {
  const int excess = fp::exponent(x) + 9;
  const uint32_t* words = &two_over_pi_words[excess / 32];
  const auto two_words = [words](int i) { return uint64_t{words[i]} << 32 | words[i + 1]; };
  const uint64_t significand = fp::fraction(x) | fp::Format<double>::leading_bit;

  const uint128_t low = uint128_t{significand} * two_words(4) + (significand >> 32) * words[6];
  const uint128_t middle = uint128_t{significand} * two_words(2) + (low >> 64);
  const uint64_t high = significand * two_words(0) + static_cast<uint64_t>(middle >> 64);
  return WideFraction{high, middle << 64 | static_cast<uint64_t>(low)} << (excess % 32 + 1);
}

enum class Sector : uint8_t { quadrant = 2, octant = 3 };  // the bits that count them in a turn

// x = count * sector + remainder (mod 2 pi), with the nearest count, for a finite |x| >= 1.
// The head of `quarter_pi` has at most 23 bits.
template <Sector sector>
VORN_INLINE Reduced<fp::Pair<double>> reduce_by_window(double x, fp::Pair<double> quarter_pi) {
  constexpr int count_bits = static_cast<int>(sector);
  const WideFraction turn = fraction_of_turn(x);
  const WideFraction fraction = turn << count_bits;
  const bool rounds_up = fraction.high >> 63;
  const int count = static_cast<int>(turn.high >> (64 - count_bits)) + rounds_up;

  // The distance to that multiple, as its leading 30 bits and the next 63.
  const WideFraction distance = rounds_up ? -fraction : fraction;
  const int zeros = std::countl_zero(distance.high | 1);
  const WideFraction normalised = zeros == 0 ? distance : distance << zeros;
  const auto head = static_cast<int64_t>(normalised.high >> 34);
  const auto tail = static_cast<int64_t>(
      (normalised.high << 30 | static_cast<uint64_t>(normalised.low >> 98)) >> 1);

  const int head_place = (3 - count_bits) - 30 - zeros;  // in octants
  const double scale = fp::negate_if(rounds_up != fp::sign_bit(x), fp::pow2(head_place));
  const fp::Pair<double> octants = {static_cast<double>(head) * scale,
                                    static_cast<double>(tail) * (0x1p-63 * scale)};
  const auto [hi, lo] = octants_to_angle(octants, quarter_pi);
  return {fp::sign_bit(x) ? -count : count, fp::fast_two_sum(hi, lo)};
}

}  // namespace vorn::trig
