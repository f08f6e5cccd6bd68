// What the long double functions of degrees share. All of it needs `degree_mode`.
//
// Below 2^63, x = 90n + r with |r| <= 45, and r is exact. Polynomials in r follow, whose leading
// coefficients have doubles as heads. The powers of r get heads of at most 11 bits, so the leading
// terms are exact. From 2^63 on, x is an integer, and a table of whole degrees has the answer.
#pragma once

#include "trig/degrees/residue.h"
#include "trig/extended/parts.h"
#include "trig/reduction/chunks.h"

namespace vorn::trig::extended {

inline constexpr fp::Mode degree_mode = fp::Mode::extended | fp::Mode::x87_nearest;

inline constexpr long double integer_limit = 0x1p63L;

// Arguments below the limit are scaled up, so that the tails of their products do not underflow.
inline constexpr long double scaling_limit = 0x1p-5600L;
inline constexpr long double scale_up = 0x1p5600L;
inline constexpr long double scale_down = 0x1p-5600L;

// Below this the terms after the first lie more than 2^-2000 below it, so that they change no bit,
// and their powers would underflow.
inline constexpr long double first_term_limit = 0x1p-1024L;

// Below this the sine or tangent of x may be subnormal, and its cotangent may overflow. There the
// result follows the caller's rounding direction.
inline constexpr long double edge_limit = 0x1p-16376L;

// x = 90 * count + remainder (mod 360), for |x| < integer_limit. The count is from 0 to 3.
VORN_INLINE Reduced<long double> reduce_by_right_angles(long double x) {
  constexpr long double one_over_90 = 0x1.6c16c16c16c16c16p-7L;
  const long double n = fp::round_to_place<0>(x * one_over_90);
  return {static_cast<int>(fp::convert_rounding<int64_t>(n) & 3), x - n * 90};
}

// |x| = 90 * count + remainder (mod 360), for a finite |x| >= integer_limit. Neither is negative.
VORN_INLINE Reduced<unsigned> reduce_integer(const long double& x) {
  const unsigned residue = residue_of_turn(x);
  return {static_cast<int>(residue / 90), residue % 90};
}

VORN_INLINE long double value_of(const fp::Pair<double>& entry) {
  return static_cast<long double>(entry.hi) + entry.lo;
}

// With a head of 62 bits.
VORN_INLINE Pair wide_square(long double r) { return product(halve(r), halve(r)); }

VORN_INLINE Parts square(long double r) { return {cut<53>(wide_square(r)), r * r}; }

VORN_INLINE Parts times(const Parts& a, const Parts& b) {
  return {cut<53>(product(a, b)), a.whole * b.whole};
}

// The two leading coefficients of a polynomial.
struct Leading {
  fp::Pair<double> first;
  fp::Pair<double> second;
};

// c.first * x + c.second * y + the later terms, if there are any. The first term is the largest.
VORN_INLINE Pair sum_of_terms(const Leading& c, const Parts& x, const Parts& y,
                              std::same_as<long double> auto... later) {
  const long double smallest = ((y.whole * c.second.lo) + ... + later);
  const long double lo =
      ((smallest + x.whole * c.first.lo) + y.lo * c.second.hi) + x.lo * c.first.hi;
  const auto [sum, error] = fp::fast_two_sum(x.hi * c.first.hi, y.hi * c.second.hi);
  return settled({sum, error + lo});
}

// x * slope * scale_up, for |x| < 1.
VORN_INLINE Pair scaled_product(long double x, fp::Pair<double> slope) {
  const auto [hi, lo] = product(slope, cut<53>(x * scale_up));
  return fp::fast_two_sum(hi, lo);
}

// A tiny sine or tangent, inexact as every one of a nonzero x is, with underflow where it is
// subnormal: the scaling down that ends it may be exact where the sum before it was not.
VORN_RARE inline long double with_underflow(long double y) {
  fp::raise_underflow_if_tiny(y);
  return y;
}

VORN_INLINE long double unscale_sum(Pair x) { return with_underflow((x.hi + x.lo) * scale_down); }

// For a subnormal result. The head is short enough to scale exactly.
VORN_INLINE long double unscale_parts(Pair x) {
  return with_underflow(x.hi * scale_down + x.lo * scale_down);
}

// A directed rounding of the sum and then one of the product, in the same direction, round the
// value once. The product may be exact all the same, and then raises no underflow.
template <long double factor>
VORN_INLINE long double scaled_sum(Pair x) {
  const long double y = (x.hi + x.lo) * factor;
  fp::raise_underflow_if_tiny(y);
  return y;
}

// The value of a tiny x whose pair, scaled by 1 / factor, `scaled_of` forms, for a caller whose
// modes are not degree_mode: to nearest as `to_nearest` gives it, and otherwise rounded once in the
// caller's direction.
template <auto scaled_of, auto to_nearest, long double factor>
[[gnu::noinline]] long double at_edge(long double x) {
  if (fp::x87::rounding() == fp::Rounding::nearest) return fp::run_in<degree_mode, to_nearest>(x);
  const Pair scaled = fp::run_in<degree_mode, scaled_of>(x);
  return fp::run_in<fp::Mode::extended, scaled_sum<factor>>(scaled);
}

}  // namespace vorn::trig::extended
