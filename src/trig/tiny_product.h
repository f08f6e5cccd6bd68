// c x for an x so small that the tail of the product would underflow: the product is formed at a
// scale of 2^scale, and scaled back once. Two roundings in one direction, of the scaled sum and
// then of its scaling, are one rounding of the product in that direction, even where it is
// subnormal.
#pragma once

#include "fp/fp.h"

namespace vorn::trig {

// c = c.hi + c.lo > 0 with a head of at most 25 bits, standing for an irrational number, so that
// the value is inexact for every x but zero, and |c x| * 2^scale below 2^1000. A zero stays, and a
// result that rounds to zero has the sign of x.
template <int scale>
VORN_INLINE double tiny_product(double x, fp::Pair<double> c) {
  constexpr double up = fp::pow2(scale);
  constexpr double down = fp::pow2(-scale);
  if (fp::is_zero(x)) return x;
  const double scaled = x * up;
  const auto [hi, lo] = fp::split_by_clearing<28>(scaled);
  const double product = hi * c.hi;  // exact
  const double rest = c.lo * scaled + c.hi * lo;
  const double sum = product + rest;
  if (!fp::magnitude_below<fp::min_normal<double> * up>(sum)) return sum * down;
  if (fp::is_directed()) {
    fp::raise_underflow();  // which the scaling down, if it is exact, would not raise
    return sum * down;
  }
  // A subnormal result to nearest. The head lies on its grid, so only the tail is rounded, and
  // once. Where c x lies so near a number of the grid that the tail's rounded sum is a whole
  // number of places, its scaling is exact, and raises no underflow for a result that is not.
  const double head =
      fp::round_to_place<scale + fp::Format<double>::min_subnormal_exponent>(product);
  const auto unscaled = [](double part) { return part * down; };
  const double result = fp::copy_sign(fp::scaled_once({product, rest}, head, unscaled), x);
  fp::raise_underflow_if_tiny(result);
  return result;
}

}  // namespace vorn::trig
