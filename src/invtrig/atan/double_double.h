// The arctangent of a quotient in pairs of doubles, for __libm_atan2_k64 and for atan2pi.
//
// atan(y/x) = atan b + atan((y - bx) / (x + by)), where b is the midpoint of the half of a binade
// that holds y/x. That leaves a reduced argument of at most 1/8.
#pragma once

#include "invtrig/atan/cells.h"
#include "invtrig/atan/quadrants.h"
#include "invtrig/atan/radian_tables.h"

namespace vorn::invtrig::double_double {

using Pair = fp::Pair<double>;

// Quotients from here on are reduced.
inline constexpr double table_start = 0.125;

// From this difference of the exponents on, either way, the arctangent of the smaller operand over
// the larger is that quotient; and from the second on, it is lost beside pi/2 and pi.
inline constexpr int linear_gap = 54;
inline constexpr int negligible_gap = 74;

// These give heads of 26 bits, whose products are exact.
VORN_INLINE Pair split(double x) { return fp::split<27>(x); }

VORN_INLINE Pair split(const Pair& x) {
  const auto [hi, rest] = split(x.hi);
  return {hi, rest + x.lo};
}

// 1/d for a split d, with a short head itself.
VORN_INLINE Pair reciprocal(const Pair& d) { return fp::reciprocal(d, split(1 / d.hi).hi); }

// a * b for split operands.
template <MulAdd mode>
VORN_INLINE Pair multiply(const Pair& a, const Pair& b) {
  const auto [heads, cross] = fp::short_product<mode>(a, b);
  return fp::fast_two_sum(heads, cross);
}

template <MulAdd mode = MulAdd::separate>
VORN_INLINE Pair divide(const Pair& numerator, const Pair& denominator) {
  return multiply<mode>(split(numerator), reciprocal(split(denominator)));
}

// a + b * factor, for a factor of a few bits.
VORN_INLINE Pair add_multiple(const Pair& a, const Pair& b, double factor) {
  const auto [b_hi, b_lo] = split(b);
  const auto [product, product_error] = fp::fast_two_sum(factor * b_hi, factor * b_lo);
  const auto [sum, error] = fp::two_sum(a.hi, product);
  return {sum, (a.lo + error) + product_error};
}

// atan(y/x) = base + atan t
struct Reduction {
  const Pair& base;
  Pair t;
};

// q is y/x rounded, from table_start to 2^54. That last value has no cell of its own.
template <MulAdd mode = MulAdd::separate>
VORN_INLINE Reduction reduce(const Pair& y, const Pair& x, double q) {
  using HalfBinades = Cells<double, 1, -3>;
  constexpr double last_midpoint = 0x1.cp53;
  const double b = q < last_midpoint ? HalfBinades::midpoint(q) : last_midpoint;
  return {atan_of_half_binades[HalfBinades::index(b)],
          divide<mode>(add_multiple(y, x, -b), add_multiple(x, y, b))};
}

// (atan t - t) / t from z = t^2, split.
template <MulAdd mode = MulAdd::separate, MulAdd last_step = mode>
VORN_INLINE Pair relative_excess(double z) {
  constexpr double c3 = -0x1.5555555555555p-2;
  constexpr double higher[] = {0x1.99999999991bbp-3,  -0x1.2492492382a27p-3, 0x1.c71c6f9b157d3p-4,
                               -0x1.745be69cca475p-4, 0x1.3ab7c1048afd1p-4,  -0x1.029bd34239994p-4};
  return split(mul_add<last_step>(fp::horner<mode>(z, higher), z, c3) * z);
}

VORN_INLINE Pair add(const Pair& base, const Pair& angle) {
  const auto [sum, error] = fp::two_sum(base.hi, angle.hi);
  return {sum, (angle.lo + error) + base.lo};
}

// An angle of the first quadrant, mirrored into the second if x is negative.
VORN_INLINE Pair in_half_plane(const Pair& angle, double x) {
  return add(horizontal_angle(1.0, x, pi<double>), times(sign_of(x), angle));
}

}  // namespace vorn::invtrig::double_double
