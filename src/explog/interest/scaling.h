// The last step of compound and annuity, whose results can lie anywhere in the range or beyond it.
#pragma once

#include "fp/fp.h"

namespace vorn::explog::interest {

// x * 2^k in two factors, for |k| up to twice the normal range. If x * 2^(k/2) is normal, there is
// only one rounding.
template <class T>
VORN_INLINE T scale_in_halves(T x, int k) {
  return x * fp::pow2<T>(k >> 1) * fp::pow2<T>(k - (k >> 1));
}

// (hi + lo) * 2^k with one rounding, also where it is subnormal. hi lies within 2^100 of 1.
template <class T>
VORN_INLINE T scale_sum(fp::Pair<T> value, int k) {
  using Format = fp::Format<T>;
  const T y = scale_in_halves(value.lo + value.hi, k);
  if (fp::biased_exponent(y) != 0) [[likely]]
    return y;
  // The last rounding may be exact where the value's were not. An exact subnormal power, which
  // gets underflow too, has inexact from them already.
  fp::raise_underflow<T>();

  // The head keeps only the bits that the result has room for, and so scales exactly. Just below
  // the smallest subnormal it is the power of two above hi, which the result may round to.
  const int lost_bits = Format::min_exponent - (fp::exponent(value.hi) + k);
  if (lost_bits > Format::fraction_bits + 1) return y;
  const int place = fp::exponent(value.hi) - Format::fraction_bits + lost_bits;
  const T cut = lost_bits > Format::fraction_bits ? fp::copy_sign(fp::pow2<T>(place), value.hi)
                                                  : fp::cut_to_place(value.hi, place);
  const auto scaled = [k](T part) { return scale_in_halves(part, k); };
  const T sum = fp::scaled_once(value, cut, place, scaled);
  return fp::copy_sign(sum, value.hi);  // parts that cancel give -0 when rounding downward
}

// Whether y, the sum of the pair scaled by 2^k as scale_in_halves scales it, lies beyond the range:
// an infinity, or the largest finite value of a directed rounding where the exact product exceeds
// it. Each product by a power of two is exact until the last leaves the range.
template <class T, class Pair>
VORN_INLINE bool scaled_beyond_range(T y, const Pair& value, int k) {
  if (fp::magnitude_below<fp::max_finite<T>>(y)) [[likely]]
    return false;
  return fp::is_infinite(y) || fp::abs((value.lo + value.hi) * fp::pow2<T>(k >> 1)) >
                                   fp::max_finite<T> / fp::pow2<T>(k - (k >> 1));
}

// Whether y is a power of two or a step either side of one: where a value that is the power
// exactly, or lies within a double's error of it, could be rounded in a directed mode to the far
// step, two of the ulps below the power.
template <class T>
VORN_INLINE bool beside_power_of_two(T y) {
  return ((fp::fraction(y) + 1) & fp::Format<T>::fraction_mask) <= 2;
}

// Whether a float narrowed from `wide` lies beyond the range. The narrowing overflows in every
// direction from 2^128 on, and to the nearest or upward before it.
VORN_INLINE bool narrowed_beyond_range(float y, double wide) {
  if (fp::magnitude_below<fp::max_finite<float>>(y)) [[likely]]
    return false;
  return fp::is_infinite(y) || !fp::magnitude_below<0x1p128>(wide);
}

// What a computation under rounding to nearest leaves for the caller's direction to finish.
template <class T>
struct Unrounded {
  enum Form : uint8_t {
    scaled,      // (value.hi + value.lo) * 2^exponent
    reciprocal,  // 1/x
    inside,      // value.hi less a sliver of its own sign, far below its last place
    range_end,   // just inside 2^(max_exponent + 1), by far less than a place
    overflowing,
  } form;
  fp::Pair<T> value = {};
  int exponent = 0;
};

}  // namespace vorn::explog::interest
