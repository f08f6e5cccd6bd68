// sinh and cosh in double to working precision, from Taylor's series and a table that has 2^(j/128)
// and 2^(-j/128) side by side. The difference of the exponentials may cancel only one bit, so the
// series of sinh has to reach 0.36.
#pragma once

#include "explog/hyperbolic/position.h"
#include "explog/hyperbolic/range.h"
#include "explog/hyperbolic/root_tables.h"

namespace vorn::explog::hyperbolic::taylor {

inline constexpr double sinh_tiny = 0x1p-32;
inline constexpr double sinh_series_end = 0.359375;
inline constexpr double falling_negligible = 384;
inline constexpr double overflow_certain = 768;

VORN_INLINE double sinh_of_tiny(double x) {
  return fp::is_normal(x) ? nudged_outward<64>(x) : with_underflow(x);
}

// x is split at 17 bits, so that the cube of its head is exact.
VORN_INLINE double sinh_by_series(double x) {
  constexpr double c3 = 0x1.5555555555555p-3;
  constexpr double c5 = 0x1.1111111111111p-7;
  constexpr double c7 = 0x1.a01a01a01a019p-13;
  constexpr double c9 = 0x1.71de3a556c732p-19;
  constexpr double c11 = 0x1.ae64567f544e1p-26;
  constexpr double c13 = 0x1.6124613a86d08p-33;

  const auto [head, tail] = fp::split_by_clearing<36>(x);
  const auto [leading, error] = fp::fast_two_sum(x, head * head * head * c3);
  const double cube_tail = (3 * x * head + tail * tail) * tail;

  const double x2 = x * x;
  const double x4 = x2 * x2;
  const double x5 = x4 * x;
  const double x7 = x5 * x2;
  const double smallest = (c11 + c13 * x2) * (x7 * x4) + cube_tail * c3;
  return leading + ((smallest + ((c7 + c9 * x2) * x7 + c5 * x5)) + error);
}

// The terms of cosh x from x^4 to x^10.
VORN_INLINE double cosh_higher_terms(double x2) {
  constexpr double c4 = 0x1.5555555555555p-5;
  constexpr double c6 = 0x1.6c16c16c16c16p-10;
  constexpr double c8 = 0x1.a01a01a01a019p-16;
  constexpr double c10 = 0x1.27e4fb7789f5cp-22;
  const double x4 = x2 * x2;
  return (c4 + c6 * x2) * x4 + (c8 + c10 * x2) * (x4 * x4);
}

// e^r = 1 + r * (1 + bend)
struct Growth {
  double r;
  double bend;

  // value * (e^r - 1)
  VORN_INLINE double of(double value) const { return value * r * (1 + bend); }
};

// For r = direction * offset * ln2/128.
template <int direction>
VORN_INLINE Growth growth(double offset) {
  constexpr double step = direction * 0x1.62e42fefa39efp-8;
  constexpr double c1 = direction * 0x1.62e42fefa39efp-9;  // step / 2
  constexpr double c2 = 0x1.47fd3ffac83b4p-18;             // step^2 / 6
  constexpr double c3 = direction * 0x1.c6b08d704a0cp-28;  // step^3 / 24
  constexpr double c4 = 0x1.f84457f907d8bp-38;             // step^4 / 120
  const double square = offset * offset;
  return {step * offset,
          (c1 * offset + c2 * square) + (c3 * (square * offset) + c4 * (square * square))};
}

// e^y / 2 and e^-y / 2, or their negatives, at a whole number of steps.
VORN_INLINE ExponentialPairs<double> halves_at(int32_t steps, bool negative = false) {
  return halves<double>({roots_by_128ths[steps & 127], steps >> 7}, negative);
}

// e^y / 2 or its negative, for falling_negligible <= y < overflow_certain. It may overflow, but
// only in the last product.
VORN_INLINE double half_exp(double y, bool negative = false) {
  const auto [steps, offset] = position_of<128>(y);
  const int m = steps >> 7;
  const auto [hi, lo] = times(roots_by_128ths[steps & 127].rising, fp::pow2((m >> 1) - 1));
  const auto [r, bend] = growth<1>(offset);
  const double linear = r * hi;
  return (hi + (linear + (bend * linear + lo))) * fp::negate_if(negative, fp::pow2(m - (m >> 1)));
}

}  // namespace vorn::explog::hyperbolic::taylor
