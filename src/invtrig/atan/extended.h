// What the long double arctangents share, in radians and in degrees.
//
// For 0 <= n <= d, atan(n/d) = atan b + atan((n - bd) / (d + bn)), where b = k/128 is n/d rounded.
// The operands and the reciprocal of the denominator are cut into heads of 16 bits, whose products
// are exact, so that the reduced argument comes out as a short exact head and a tail.
#pragma once

#include "fp/x87.h"
#include "invtrig/atan/quadrants.h"
#include "invtrig/atan/series.h"
#include "invtrig/atan/tables.h"

namespace vorn::invtrig::extended {

using Pair = fp::Pair<long double>;
using fp::x87::Wide;

VORN_INLINE Pair split_16(long double x) { return fp::split_by_multiple<48>(x); }
VORN_INLINE Pair split_32(long double x) { return fp::split_by_multiple<32>(x); }

VORN_INLINE double sign_of(const long double& x) { return minus_one_if(fp::sign_bit(x)); }

// The angle less a trifle: it raises inexact, and steps toward zero if the direction asks for it.
VORN_INLINE long double just_short_of(long double angle, double sign) {
  return sign * angle - sign * 0x1p-10000L;
}

inline constexpr int right_angle_row = 256;

// A unit of angle has a table, a series that gives (atan t - t) / t in that unit from t^2, for
// |t| <= 2^-7, and a way to turn t.hi + t.lo = whole and that excess into an angle.

struct Radians {
  static constexpr auto& angles = __libm_atanl_table_128;
  static constexpr Wide series[] = {-0x1.555555555555552p-2L, 0x1.99999999993751c6p-3L,
                                    -0x1.249248f92b0dd0e6p-3L, 0x1.c70a43b3b2644758p-4L};

  VORN_INLINE static Pair angle(const Pair& t, long double /*whole*/, long double excess) {
    return {t.hi, t.lo + excess};
  }
};

struct Degrees {
  static constexpr auto& angles = __libm_atandl_table_128;
  static constexpr Wide series[] = {-0x1.3193d66ed2bfa7a8p4L, 0x1.6eb167b82ffcef5ap3L,
                                    -0x1.05ec6e92cddb726p3L, 0x1.976316e6ff95a55cp2L};

  // The product of the heads is exact if t.hi has 32 bits.
  VORN_INLINE static Pair convert(const Pair& t, long double whole) {
    constexpr auto factor = degrees_per_radian_32;
    return {t.hi * factor.hi, t.lo * factor.hi + whole * factor.lo};
  }

  VORN_INLINE static Pair angle(const Pair& t, long double whole, long double excess) {
    const auto [hi, lo] = convert(t, whole);
    return {hi, lo + excess};
  }
};

// atan t - t in the unit.
template <class Unit>
VORN_INLINE long double excess(long double t) {
  return t * series_in_halves(t * t, Unit::series);
}

// b = k/128
struct Step {
  long double tangent;
  int k;
};

// An invalid operand makes `steps` a NaN, and k zero.
VORN_INLINE Step round_steps(long double steps) {
  const auto [value, k] = fp::round_by_shifter(steps);
  return {value * 0x1p-7, static_cast<uint8_t>(k)};
}

// 1/d as a short head and a tail that makes up for the rounding of the division.
struct Reciprocal {
  long double rounded;
  long double hi;
  long double lo;
};

// `whole` is d.hi + d.lo. The product of d.hi and a head from `split` must be exact.
template <auto split>
VORN_INLINE Reciprocal reciprocal(const Pair& d, long double whole) {
  const long double rounded = 1 / whole;
  const auto [hi, lo] = split(rounded);
  const long double surplus = (d.hi * hi - 1) + (d.hi * lo + d.lo * rounded);
  return {rounded, hi, lo - surplus * rounded};
}

// One argument.

// angles[row] + atan(numerator / denominator)
template <class Unit>
VORN_INLINE long double add_atan(int row, const Pair& numerator, const Pair& denominator) {
  const Reciprocal r = reciprocal<split_16>(denominator, denominator.hi + denominator.lo);
  const Pair t = {numerator.hi * r.hi, numerator.hi * r.lo + numerator.lo * r.rounded};
  const long double whole = t.lo + t.hi;
  const Pair change = Unit::angle(t, whole, excess<Unit>(whole));

  const auto& [base_hi, base_lo] = Unit::angles[row];
  const long double head = split_32(base_hi + change.hi).hi;
  return head + (((base_hi - head) + change.hi) + (change.lo + base_lo));
}

// For 2^-7 <= |x| < 2^11. From 1 on, the angle is measured back from a right angle.
template <class Unit>
VORN_INLINE long double atan_by_table(const long double& x) {
  const long double a = fp::abs(x);
  if (fp::magnitude_below<1.0L>(x)) {
    const auto [b, k] = round_steps(128 * a);
    const auto [a_hi, a_lo] = split_16(a);
    return sign_of(x) * add_atan<Unit>(k, split_16(a - b), {1 + a_hi * b, a_lo * b});
  }

  const auto [b, k] = round_steps(128 / a);
  const auto [a_hi, a_lo] = split_16(a);
  const long double head = split_16(a_hi + b).hi;
  return sign_of(x) * add_atan<Unit>(right_angle_row - k, {a_hi * b - 1, a_lo * b},
                                     {head, a_lo + (b - (head - a_hi))});
}

// Two arguments.

// Up to this difference of the operands' exponents the table is needed, and up to that the series.
inline constexpr int widest_table_gap = 12;
inline constexpr int widest_series_gap = 75;

// The angle of a point of the upper half plane is that of the nearest axis, plus or minus the
// arctangent of the smaller coordinate over the larger.
struct Octant {
  int axis;  // as a row of the table
  bool is_backward;

  VORN_INLINE Octant(bool is_steep, bool is_left)
      : axis(right_angle_row * (is_steep + 2 * (is_left && !is_steep))),
        is_backward(is_steep != is_left) {}

  VORN_INLINE double direction() const { return minus_one_if(is_backward); }
  VORN_INLINE int row(int k) const { return axis + (is_backward ? -k : k); }
};

// The angle in an octant, from coordinates that have heads of 16 bits.
template <class Unit>
VORN_INLINE Pair angle_by_table(Octant octant, const Step& step, const Pair& smaller,
                                const Pair& larger) {
  const long double b = step.tangent;
  const Pair numerator = {smaller.hi - b * larger.hi, smaller.lo - b * larger.lo};
  const Pair denominator = {larger.hi + b * smaller.hi, larger.lo + b * smaller.lo};
  const Reciprocal r = reciprocal<split_16>(denominator, denominator.hi + denominator.lo);
  const Pair t = {numerator.hi * r.hi, r.hi * numerator.lo + (numerator.lo + numerator.hi) * r.lo};

  const long double whole = t.lo + t.hi;
  const long double square = (t.lo * t.hi + t.lo * whole) + t.hi * t.hi;
  const Pair change = Unit::angle(t, whole, whole * series_in_halves(square, Unit::series));

  const auto& [base_hi, base_lo] = Unit::angles[octant.row(step.k)];
  const auto [sum, error] = fp::fast_two_sum<long double>(base_hi, octant.direction() * change.hi);
  return {sum, (octant.direction() * change.lo + base_lo) + error};
}

// The angle in an octant whose axis is not at 0, for an offset so small that it needs no tail.
template <class Unit>
VORN_INLINE Pair angle_beside_axis(Octant octant, long double offset) {
  const auto& [hi, lo] = Unit::angles[octant.axis];
  return {hi, lo + octant.direction() * offset};
}

// Whether no product or quotient of the method can leave the normal range.
VORN_INLINE bool is_moderate(const long double& x) {
  return fp::magnitude_in<0x1p-8191L, 0x1p8192L>(x);
}

// The factor that makes two operands moderate, if both are very small or both very large.
VORN_INLINE long double common_scale(const long double& y, const long double& x) {
  if (fp::magnitude_below<0x1p-8191L>(y) && fp::magnitude_below<0x1p-8191L>(x)) return 0x1p8192L;
  return fp::magnitude_below<0x1p8192L>(y) || fp::magnitude_below<0x1p8192L>(x) ? 1 : 0x1p-8192L;
}

// atan2 of finite operands that are not zero and have a common scale of 1. Exponents that are too
// far apart for the table are left to `close_to_axis`.
template <class Unit, auto close_to_axis>
VORN_INLINE long double atan2(const long double& y, const long double& x) {
  const bool is_steep = fp::magnitude_bits(y) >= fp::magnitude_bits(x);
  const Octant octant(is_steep, fp::sign_bit(x));
  const long double* const operands[] = {&y, &x};
  const long double& smaller = *operands[is_steep];
  const long double& larger = *operands[!is_steep];

  const int gap = fp::biased_exponent(larger) - fp::biased_exponent(smaller);
  if (gap > widest_table_gap) [[unlikely]]
    return close_to_axis(sign_of(y), fp::abs(smaller), fp::abs(larger), octant, gap);

  const long double n = fp::abs(smaller);
  const long double d = fp::abs(larger);
  const Step step = round_steps(128 * n / d);
  const auto [hi, lo] = angle_by_table<Unit>(octant, step, split_16(n), split_16(d));
  return sign_of(y) * (hi + lo);
}

}  // namespace vorn::invtrig::extended
