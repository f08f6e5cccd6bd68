// The results of the inverse circular functions in either unit. An angle is computed in radians,
// and turned into degrees by one more product before it is rounded.
#pragma once

#include "quad/frame.h"
#include "quad/trig/units.h"

namespace vorn::quad::inverse {

enum class Unit : uint8_t { radians, degrees };

template <Unit unit>
VORN_INLINE Pair in_unit(Pair radians) {
  if constexpr (unit == Unit::degrees)
    return pair::mul(radians, degrees_per_radian);
  else
    return radians;
}

// x * 180/pi, with all its flags.
VORN_INLINE Quad tiny_in_degrees(Quad x, Rounding direction) {
  if (fp::is_zero(x)) return x;
  signal_if_subnormal(x);
  const auto [significand, exponent] = split_scaled(x);
  const Quad result =
      to_quad(in_unit<Unit::degrees>(significand), direction, fp::sign_bit(x), exponent);
  signal_inexact(result);
  return result;
}

// Multiples of 45 degrees -------------------------------------------------------------------------

enum Eighths : int { no_turn, eighth_turn, quarter_turn, three_eighths_turn, half_turn };

inline constexpr Quad eighths_in_degrees[] = {0, 45, 90, 135, 180};

// Each multiple of pi lies between 0.16 and 0.23 ulp above its entry.
inline constexpr Quad eighths_in_radians[] = {
    0, 0x1.921fb54442d18469898cc51701b8p-1Q, 0x1.921fb54442d18469898cc51701b8p0Q,
    0x1.2d97c7f3321d234f272993d1414ap1Q, 0x1.921fb54442d18469898cc51701b8p1Q};

// So many eighths of a turn, with inexact unless the result is exact.
template <Unit unit>
VORN_INLINE Quad exactly(int eighths, bool negative, Rounding direction) {
  if (unit == Unit::degrees || eighths == no_turn)
    return with_sign(negative, eighths_in_degrees[eighths]);
  fp::raise_inexact();
  return nudge_away(with_sign(negative, eighths_in_radians[eighths]), direction);
}

enum class Side : uint8_t { short_of, beyond };

// An angle whose magnitude misses a quarter or half turn by less than 2^-115 radians. That is at
// most an eighth of a last place: it decides a directed rounding in degrees, but not in radians.
template <Unit unit>
VORN_INLINE Quad nearly(Eighths eighths, Side side, bool negative, Rounding direction) {
  const Quad angle = exactly<unit>(eighths, negative, direction);
  if constexpr (unit == Unit::radians) return angle;
  fp::raise_inexact();
  return side == Side::beyond ? nudge_away(angle, direction) : nudge_toward_zero(angle, direction);
}

}  // namespace vorn::quad::inverse
