// The arctangent of a quotient q = y/x so small that atan q = q - q^3/3 + ... lies within far less
// than a last place of q. Every number of the format and every midpoint between two of them is then
// either q itself or much farther from q than atan q is, so atan q rounds as q does in every
// direction, unless the division was exact: then atan q lies a hair inside q, which rounds to q
// itself or, in the directions toward zero, to its neighbour on that side.
#pragma once

#include "fp/fp.h"

namespace vorn::invtrig {

// Whether q, the rounded quotient of finite y and x, is exact: whether q * x = y in integers, where
// the product of the significands has at most 128 bits. A subnormal y has a short significand, and
// a long double product may have all 128 bits, so the shift of y's may reach far past 64: it counts
// only if no bit of y is shifted out.
template <class T>
VORN_INLINE bool is_exact_quotient(const T& q, const T& y, const T& x) {
  const auto [q_significand, q_exponent] = fp::integer_significand(q);
  const auto [x_significand, x_exponent] = fp::integer_significand(x);
  const auto [y_significand, y_exponent] = fp::integer_significand(y);
  const uint128_t product = uint128_t{q_significand} * x_significand;
  const int shift = y_exponent - q_exponent - x_exponent;
  if (shift >= 0)
    return shift < 128 && product >> shift == y_significand &&
           product == uint128_t{y_significand} << shift;
  const auto dropped = static_cast<unsigned>(-shift);
  return dropped < 128 && product >> dropped == y_significand &&
         product << (128 - dropped) >> (128 - dropped) == 0;
}

// An exact q moved a hair toward zero and rounded in the caller's direction, with inexact, and with
// underflow if it is subnormal. Magnified, q has a last place far above the hair; a subnormal q
// that comes back unchanged is exact when it is scaled down again, so its flag is raised here.
template <class T>
VORN_INLINE T inside_by_a_hair(T q) {
  constexpr int magnification = 3 * fp::Format<T>::digits;
  const T magnified = q * fp::pow2<T>(magnification);
  const T moved = magnified - magnified * fp::pow2<T>(-fp::Format<T>::digits - 8);
  if (fp::magnitude_below<fp::min_normal<T>>(q)) fp::raise_underflow<T>();
  return moved * fp::pow2<T>(-magnification);
}

// atan(y/x) for finite y and x > 0 whose quotient is below 2^-(digits + 4) of the format.
template <class T>
VORN_INLINE T atan_of_small_quotient(T y, T x) {
  const T q = y / x;
  return is_exact_quotient(q, y, x) ? inside_by_a_hair(q) : q;
}

// The same for float operands y and x divided in double, q = y/x, where q rounds to the float
// result: an exact q has at most 24 bits, so a hair of 2^-30 of it moves it off every float and
// midpoint without reaching the next.
VORN_INLINE double atan_of_float_quotient(double q, double y, double x) {
  return is_exact_quotient(q, y, x) ? q * (1 - 0x1p-30) : q;
}

}  // namespace vorn::invtrig
