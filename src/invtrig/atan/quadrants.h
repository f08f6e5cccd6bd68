// The signs of the arctangents, and the points (x, y) whose angle needs no computing.
#pragma once

#include "fp/fp.h"
#include "frame/report.h"
#include "invtrig/angles.h"

namespace vorn::invtrig {

// 1 or -1, as a factor that changes a sign without a branch.
template <fp::Sse T>
VORN_INLINE T sign_of(T x) {
  return fp::copy_sign(T{1}, x);
}

VORN_INLINE double minus_one_if(bool negative) {
  static constexpr double signs[] = {1, -1};
  return signs[negative];
}

template <class T>
VORN_INLINE fp::Pair<T> times(std::type_identity_t<T> factor, const fp::Pair<T>& value) {
  return {factor * value.hi, factor * value.lo};
}

// An angle with the sign of y, rounded in the caller's direction.
template <fp::Sse T>
VORN_INLINE T rounded_with_sign(const fp::Pair<T>& angle, T y) {
  const auto [hi, lo] = times(sign_of(y), angle);
  return hi + lo;
}

// The angle of the half of the x axis that (x, y) lies nearer to: 0, or pi with the sign of y.
template <fp::Sse T>
VORN_INLINE fp::Pair<T> horizontal_angle(T y, T x, const fp::Pair<T>& half_turn) {
  return times(fp::copy_sign(static_cast<T>(fp::sign_bit(x)), y), half_turn);
}

template <class T>
VORN_INLINE bool either_is_nan(const T& y, const T& x) {
  return fp::is_nan(y) || fp::is_nan(x);
}

// The quiet NaN that an operation on both gives. The compiler cannot exchange the operands of a
// difference, whose order decides between two NaNs.
template <class T>
VORN_INLINE T propagate_nan(T first, T second) {
  return first - second;
}

// x as arithmetic sees it: a subnormal is zero under denormals-are-zero.
VORN_INLINE double as_operand(double x) {
  return fp::is_subnormal(x) && x == 0 ? fp::copy_sign(0.0, x) : x;
}

// Whether an operand is zero, infinite or a NaN.
template <class T>
VORN_INLINE bool is_special_point(const T& y, const T& x) {
  return !fp::is_finite(y) || !fp::is_finite(x) || fp::is_zero(y) || fp::is_zero(x);
}

// The magnitude of the angle of such a point, NaNs apart, in eighths of a turn.
template <class T>
VORN_INLINE int special_eighths(const T& y, const T& x) {
  if (fp::is_infinite(y) && fp::is_infinite(x)) return fp::sign_bit(x) ? 3 : 1;
  if (fp::is_infinite(x) || fp::is_zero(y)) return fp::sign_bit(x) ? 4 : 0;
  return 2;
}

// Those angles in radians.
inline constexpr fp::Pair<double> eighths_of_turn[] = {{0, 0},
                                                       quarter_pi<double>,
                                                       half_pi<double>,
                                                       {0x1.2d97c7f3321d2p1, 0x1.a79394c9e8a0ap-54},
                                                       pi<double>};

inline constexpr fp::Pair<long double> extended_eighths_of_turn[] = {
    {0, 0},
    quarter_pi<long double>,
    half_pi<long double>,
    {0x1.2d97c7f3321d235p1L, -0x1.b1acd85d7d6ba98cp-64L},
    pi<long double>};

// Two zeros have an angle, and yet are a domain error. The operands come in the reporter's order.
template <class T>
VORN_INLINE T report_if_origin(Error error, T angle, T first, T second) {
  return fp::is_zero(first) && fp::is_zero(second) ? report(error, angle, first, second) : angle;
}

}  // namespace vorn::invtrig
