// Ways to choose, for x = 2^e * m, a short number r with r * m close to 1. Then
//
//   log x = e * log 2 - log r + log(1 + t), where t = r * m - 1,
//
// and -log r comes from a table.
#pragma once

#include "fp/fp.h"

namespace vorn::explog {

// The m in [1, 2) of a positive normal x.
template <fp::Sse T>
VORN_INLINE T significand(T x) {
  return fp::with_exponent(x, 0);
}

// The same, cut to a float.
VORN_INLINE float short_significand(float x) { return significand(x); }
VORN_INLINE float short_significand(double x) {
  constexpr int surplus = fp::Format<double>::digits - fp::Format<float>::digits;
  return fp::from_bits<float>(static_cast<uint32_t>(fp::fraction(x) >> surplus) | fp::bits(1.0f));
}

// The exponent field and `kept` fraction bits of a positive x, rounded to nearest.
template <int kept>
VORN_INLINE constexpr uint32_t rounded_head(float x) {
  constexpr int dropped = fp::Format<float>::fraction_bits - kept;
  return (fp::bits(x) + (1 << (dropped - 1))) >> dropped;
}

struct GridPoint {
  double r;
  unsigned row;  // from 0, for r = numerator/2, to 2^kept, for r = numerator
};

// r is the processor's estimate of numerator/m, rounded to `kept` fraction bits. That rounding
// absorbs the estimate's error at both ends of the grid. The estimate is not taken of x itself,
// because it can be flushed to zero for an x near 2^126.
template <int kept, float numerator = 1.0f, class T>
VORN_INLINE GridPoint grid_point(T x) {
  float estimate = fp::reciprocal_estimate(short_significand(x));
  if constexpr (numerator != 1) estimate *= numerator;
  const uint64_t head = rounded_head<kept>(estimate);

  constexpr uint64_t rebias = (fp::Format<double>::bias - fp::Format<float>::bias) << kept;
  return {fp::from_bits((head + rebias) << (fp::Format<double>::fraction_bits - kept)),
          static_cast<unsigned>(head - rounded_head<kept>(numerator / 2))};
}

// x = 2^exponent * value with the value in [0.707, 1.414), so that the exponent is 0 on both sides
// of 1.
template <fp::Sse T>
VORN_INLINE fp::Scaled<T> centred(T x) {
  constexpr T lowest_m = 0x1.6ap-1;
  const std::make_signed_t<fp::Bits<T>> distance = fp::bits(x) - fp::bits(lowest_m);
  const int e = static_cast<int>(distance >> fp::Format<T>::exponent_shift);
  return {fp::add_to_exponent(x, -e), e};
}

}  // namespace vorn::explog
