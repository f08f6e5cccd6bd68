// What the degree tangents and cotangents of float and double share: their zeros, their poles and
// the table of whole degrees. cot t = tan(90 - t), so the cotangent is the tangent a quarter turn
// on, with the sign reversed.
#pragma once

#include "frame/report.h"
#include "trig/degrees/degrees.h"
#include "trig/degrees/whole_tangent_tables.h"

namespace vorn::trig {

enum class Kind : uint8_t { tangent, cotangent };

template <Kind kind, class T>
VORN_RARE T pole(T x, bool negative) {
  return report(kind == Kind::tangent ? Error::tand_overflow : Error::cotd_overflow,
                fp::pole<T>(negative), x);
}

// The cotangent y of a tiny x, reported as the pole is where it lies beyond the range.
template <class T>
VORN_INLINE T cotangent_in_range(T y, T x) {
  if (fp::magnitude_below<fp::max_finite<T>>(y)) [[likely]]
    return y;
  return report(Error::cotd_overflow, y, x);
}

// At `count` right angles from 0 to x, counted with their sign for the tangent and one more for
// the cotangent. The zeros of the tangent take the sign of the half turn that they end, and those
// of the cotangent are +0.
template <Kind kind, class T>
VORN_INLINE T at_right_angle(T x, unsigned count) {
  const bool upper_half = ((count >> 1) & 1) != 0;
  if (count % 2) return pole<kind>(x, upper_half != (kind == Kind::cotangent && fp::sign_bit(x)));
  return kind == Kind::tangent ? fp::negate_if(upper_half != fp::sign_bit(x), T{0}) : T{0};
}

// At r = +-45 degrees from `count` right angles, tan r for an even count and -cot r for an odd one:
// +-1, which the polynomials reach only to nearest.
template <class T>
VORN_INLINE T at_half_right_angle(T r, unsigned count) {
  return fp::copy_sign(T{1}, count % 2 ? -r : r);
}

// For a finite integer |x|, from the table of whole degrees: in double as head + tail, in float
// narrowed from their sum.
template <Kind kind, class T>
VORN_INLINE T at_integer(T x) {
  unsigned v = residue_of_turn(x);
  if (kind == Kind::cotangent) v = (v + 90) % 360;
  const bool sign = fp::sign_bit(x) != (kind == Kind::cotangent);
  const unsigned half_turn = v % 180;
  if (half_turn == 0) return kind == Kind::tangent ? fp::negate_if(sign != (v >= 180), T{0}) : 0;
  if (half_turn == 90) return pole<kind>(x, fp::sign_bit(x) != (v >= 180));
  const bool negative = sign != (half_turn > 90);
  const auto& [hi, lo] = whole_degree_tangents[half_turn > 90 ? 180 - half_turn : half_turn];
  if constexpr (std::same_as<T, double>)
    return fp::negate_if(negative, hi) + fp::negate_if(negative, lo);
  else
    return fp::negate_if(negative, static_cast<T>(hi + lo));  // narrowed in the same direction
}

}  // namespace vorn::trig
