// What sinh, cosh and sinhcosh share. Near zero they are polynomials. Elsewhere one exponential of
// |x| and its reciprocal give
//
//   2 sinh |x| = e^|x| - e^-|x|,   2 cosh x = e^|x| + e^-|x|,
//
// and the halving is left to the final rounding. Below 1 the difference would cancel, and is formed
// as (e^|x| - 1) * (1 + e^-|x|).
#pragma once

#include "quad/explog/exp/core.h"

namespace vorn::quad::hyperbolic {

inline constexpr double tiny_limit = 0x1p-57;  // x^2 / 2 is an eighth of a last place of 1
inline constexpr double short_series_limit = 0x1p-10;
inline constexpr double one_sided_limit = 43.32177734375;      // e^-2|x| < 2^-125 from here on
inline constexpr double overflow_limit = 0x1.62e9bb80635dp13;  // ln 2^16385

// Exponentials ------------------------------------------------------------------------------------

struct Exponentials {
  Pair rising;   // e^|x|
  Pair falling;  // e^-|x|
};

VORN_INLINE Exponentials with_reciprocal(Pair rising) { return {rising, pair::rcp(rising)}; }

VORN_INLINE Pair twice_sinh(const Exponentials& e) { return pair::sub_lesser(e.rising, e.falling); }
VORN_INLINE Pair twice_cosh(const Exponentials& e) { return pair::add_lesser(e.rising, e.falling); }

struct ExponentialsBelowOne {
  Pair excess;  // e^|x| - 1
  Exponentials both;
};

// m is 0 or 1 here, so 2^m - 1 is exact.
VORN_INLINE ExponentialsBelowOne exponentials_below_one(const ExpArgument& magnitude) {
  const double scale = fp::pow2(magnitude.steps.octaves);
  const Pair rest = pair::scale(expm1_within_octave(magnitude), scale);
  const Pair excess = pair::add_lesser(scale - 1, rest);
  return {excess, with_reciprocal(pair::add_lesser(1, excess))};
}

VORN_INLINE Pair twice_sinh(const ExponentialsBelowOne& e) {
  return pair::mul(e.excess, pair::add_lesser(1, e.both.falling));
}

VORN_INLINE Pair twice_cosh(const ExponentialsBelowOne& e) { return twice_cosh(e.both); }

// Half of `twice`, which is far from both ends of the range.
VORN_INLINE Quad halved(Pair twice, Rounding direction, bool negate = false) {
  return to_quad(twice, direction, negate, -1);
}

// Half of e^|x|, which may overflow.
VORN_INLINE Rounded halved(const fp::Scaled<Pair>& rising, Rounding direction,
                           bool negate = false) {
  return round_pair(rising.value, direction, negate, rising.exponent - 1);
}

enum class Function : uint8_t { sinh, cosh };

template <Function function>
VORN_INLINE Pair twice(const auto& exponentials) {
  if constexpr (function == Function::sinh)
    return twice_sinh(exponentials);
  else
    return twice_cosh(exponentials);
}

// sinh x or cosh x from the exponentials of |x|, for |x| from 1/4 to overflow_limit. sinh, being
// odd, takes the sign of x.
template <Function function>
VORN_INLINE Quad from_exponentials(Rounding direction, Quad x, Error overflow) {
  const bool negative = function == Function::sinh && fp::sign_bit(x);
  const ExpArgument magnitude = reduce_exp(fp::abs(x));
  if (fp::magnitude_below<1.0>(x))
    return halved(twice<function>(exponentials_below_one(magnitude)), direction, negative);

  const fp::Scaled<Pair> rising = exp_scaled(magnitude);
  if (fp::magnitude_below<one_sided_limit>(x))
    return halved(twice<function>(with_reciprocal(unscaled(rising))), direction, negative);
  return check_overflow(halved(rising, direction, negative), overflow, x);
}

// Polynomials -------------------------------------------------------------------------------------

// 1 + x^2 * (1/2 + x^2 * series(x^2)), given the square.
VORN_INLINE Pair cosh_series(const auto& series, Pair square) {
  return pair::horner(square, 1.0f, 0.5f, sum_series(series, square));
}

// (sinh x - x) / x^3 in x^2, below short_series_limit
inline constexpr Series<2, 2> short_sinh_series = {
    {{0x1.5555555555555556p-3L, -0x1.5555555555cd7aeep-68L},
     {0x1.1111111111111112p-7L, -0x1.ddd94e8941e3741cp-72L}},
    {0x1.a01a01a01a01849p-13L, 0x1.71de3ad88c12d162p-19L}};

// (cosh x - 1 - x^2/2) / x^4, likewise
inline constexpr Series<1, 2> short_cosh_series = {
    {{0x1.5555555555555556p-5L, -0x1.554f9c40e045c228p-70L}},
    {0x1.6c16c16c16c151p-10L, 0x1.a01a023f3f6b5328p-16L}};

// Tiny arguments ----------------------------------------------------------------------------------

VORN_INLINE Quad cosh_tiny(Rounding direction, Quad x) {
  if (fp::is_zero(x)) return one;
  signal_if_subnormal(x);
  fp::raise_inexact();
  return nudge_away(one, direction);
}

}  // namespace vorn::quad::hyperbolic
