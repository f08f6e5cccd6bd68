// The arctangents for processors with FMA, in double and float. Neither leaves its format.
//
// A moderate quotient q = |y/x| is reduced by the midpoint b of its cell:
//
//   atan q = atan b + atan((|y| - b|x|) / (|x| + b|y|)),
//
// a large one by atan q = pi/2 - atan(1/q), and a small one needs only the polynomial. Fused
// operations give the numerator, the denominator and the residuals of divisions with one rounding;
// `mode` says whether the other sums of products are fused as well.
#pragma once

#include "invtrig/atan/cells.h"
#include "invtrig/atan/quadrants.h"
#include "invtrig/atan/radian_tables.h"

namespace vorn::invtrig::avx {

// The table serves quotients in [table_start, table_end). Below `tiny` the arctangent is its
// argument, less a `shortfall` that only directed rounding sees; from `huge` on it is pi/2.
template <class T>
struct Method;

template <>
struct Method<double> : Cells<double, 5, -6> {
  static constexpr auto& angles = atan_of_fine_midpoints;
  static constexpr double tiny = 0x1p-28, table_start = 0x1p-6, table_end = 64, huge = 0x1p56;
  static constexpr double shortfall = 0x1.c6e2483bf3f66p-59;
  static constexpr double c[] = {-0x1.55555555538e7p-2, 0x1.9999987d442d7p-3,
                                 -0x1.2475d97497f9dp-3};
};

template <>
struct Method<float> : Sixteenths<float> {
  static constexpr auto& angles = atanf_of_midpoints;
  static constexpr float tiny = 0x1p-14f, table_start = 0x1p-4f, table_end = 16, huge = 0x1p28f;
  static constexpr float shortfall = 0x1.52ea38p-32f;
  static constexpr float c[] = {-0x1.555504p-2f, 0x1.97e45ap-3f};
};

// (atan t - t) + addend, for |t| <= table_start.
template <MulAdd mode, class T>
VORN_INLINE T excess_plus(T t, T addend) {
  const T z = t * t;
  return mul_add<mode>(fp::horner<mode>(z, Method<T>::c), t * z, addend);
}

// Fused in both modes: the product alone would be subnormal below 2^-960 or so, raising underflow
// beside a normal result and rounding the wrong way for a subnormal t.
template <MulAdd, class T>
VORN_INLINE T atan_of_tiny(T t) {
  return fp::fma(-t, Method<T>::shortfall, t);
}

// angle + atan t
template <MulAdd mode, class T>
VORN_INLINE T add_atan(const fp::Pair<T>& angle, T t) {
  const auto [sum, error] = fp::fast_two_sum(angle.hi, t);
  return sum + excess_plus<mode>(t, angle.lo + error);
}

// angle - atan(t + residual * reciprocal), where that product is what a division left out of t.
template <MulAdd mode, class T>
VORN_INLINE T subtract_atan(const fp::Pair<T>& angle, T t, T residual, T reciprocal) {
  const T difference = angle.hi - t;
  const T surplus = (t - (angle.hi - difference)) - angle.lo;
  return difference - excess_plus<mode>(t, mul_add<mode>(residual, reciprocal, surplus));
}

template <MulAdd mode, class T>
VORN_INLINE T atan(T x) {
  using M = Method<T>;
  if (fp::magnitude_in<M::table_start, M::table_end>(x)) [[likely]] {
    const T b = M::midpoint(x);
    return add_atan<mode>(times(sign_of(x), M::angles[0][M::index(x)]),
                          (x - b) / fp::fma(x, b, T{1}));
  }

  if (fp::magnitude_below<M::tiny>(x)) return fp::copy_sign(atan_of_tiny<mode>(x), x);
  if (fp::magnitude_below<M::table_start>(x)) {
    // Only the double polynomial has the shortfall as a linear term.
    if constexpr (std::same_as<T, double>)
      return excess_plus<mode>(x, x * -M::shortfall) + x;
    else
      return excess_plus<mode>(x, x);
  }
  if (fp::magnitude_below<M::huge>(x)) {
    const T t = 1 / x;
    return subtract_atan<mode>(times(sign_of(x), half_pi<T>), t, fp::fma(-x, t, T{1}), t);
  }
  if (fp::is_nan(x)) return x + x;
  // pi/2 rounded with its sign in a directed mode, and without inexact to nearest.
  if (fp::is_directed<fp::Probe::mxcsr>()) return rounded_with_sign(half_pi<T>, x);
  return fp::copy_sign(half_pi<T>.hi, x);
}

template <class T>
VORN_INLINE T rough_reciprocal(T x) {
  return fp::reciprocal_estimate(static_cast<float>(x));
}

// The angle of (x, y), if the quotient of their magnitudes, estimated as q, is outside the table.
// It is formed with the sign of y, so that in a directed rounding it stays on its side of pi/2 and
// pi: a magnitude rounded up and then negated could lie past them.
template <MulAdd mode, class T>
VORN_INLINE T angle_beside_axis(T y, T x, T q, T reciprocal_of_width) {
  using M = Method<T>;
  if (q >= M::huge) {
    // pi/2 rounded with its sign in a directed mode, and without inexact to nearest.
    if (fp::is_directed<fp::Probe::mxcsr>()) return rounded_with_sign(half_pi<T>, y);
    return fp::copy_sign(half_pi<T>.hi, y);
  }
  if (q >= M::table_end) {
    const T t = x / y;
    return subtract_atan<mode>(times(sign_of(y), half_pi<T>), t, fp::fma(-y, t, x),
                               rough_reciprocal(y));
  }

  const T t = y / x;
  auto [axis, correction] = horizontal_angle(y, x, pi<T>);
  if (q < M::tiny) return (atan_of_tiny<mode>(t) + correction) + axis;

  if constexpr (std::same_as<T, double>) correction = mul_add<mode>(t, -M::shortfall, correction);
  const T residual = fp::fma(-t, x, y);
  correction = mul_add<mode>(residual, fp::copy_sign(reciprocal_of_width, x), correction);
  return (excess_plus<mode>(t, correction) + t) + axis;
}

// For operands whose reciprocals are normal floats. An estimate of the quotient is enough to choose
// the range and the cell, each of which is accurate a little beyond its edges.
template <MulAdd mode, class T>
VORN_INLINE T atan2(T y, T x) {
  using M = Method<T>;
  const T height = fp::abs(y);
  const T width = fp::abs(x);
  const T reciprocal = rough_reciprocal(width);
  const T q = height * reciprocal;
  if (!fp::magnitude_in<M::table_start, M::table_end>(q)) [[unlikely]]
    return angle_beside_axis<mode>(y, x, q, reciprocal);

  // For a negative x the table has atan b - pi, and the sum is the angle negated.
  const T b = M::midpoint(q);
  const T t = fp::fma(-b, width, height) / fp::fma(height, b, width);
  return fp::copy_sign(add_atan<mode>(M::angles[fp::sign_bit(x)][M::index(q)], t), y);
}

}  // namespace vorn::invtrig::avx
