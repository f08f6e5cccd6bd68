// Exponentials in double to working precision, with 64 steps to the octave (see steps.h).
//
// A table's row holds only the fraction field of its power of two, so that 2^m joins it by an OR.
#pragma once

#include "explog/exp/exp_tables.h"
#include "explog/exp/steps.h"

namespace vorn::explog {

inline constexpr Step<double> ln2_by_64 = {0x1.71547652b82fep6, 0x1.62e42fefap-7,
                                           0x1.cf79abc9e3b3ap-46};

// A sum with it holds the count of steps in its low bits, with the exponent's bias added to m.
inline constexpr double biased_shifter = fp::shifter<double> + 64 * fp::Format<double>::bias;

// e^r - 1 + excess, fitted to half a step only: a count of steps rounded in a directed mode would
// double r and cost up to 16 ulps. The complex exponential shares it.
VORN_INLINE double exp_polynomial_of_degree_5(double r, double excess) {
  constexpr double c2 = 0x1.fffffffffe17bp-2;
  constexpr double c3 = 0x1.555555566a45ap-3;
  constexpr double c4 = 0x1.5555726eced8p-5;
  constexpr double c5 = 0x1.11074b1d108e5p-7;
  const double r2 = r * r;
  return r2 * (c2 + c3 * r) + ((r + excess) + r2 * r2 * (c4 + c5 * r));
}

// 2^m times a row's head, for a biased m of which only the low 12 bits count.
VORN_INLINE double scale_of(uint64_t biased_m, uint64_t fraction) {
  return fp::from_bits(biased_m << fp::Format<double>::exponent_shift | fraction);
}

VORN_INLINE double head_times_pow2(uint64_t fraction, int m) {
  return scale_of(m + fp::Format<double>::bias, fraction);
}

// A head that stands for one in the octave m, split after the bits that a subnormal result has room
// for. If the octave is a normal one, hi may be 0.
VORN_INLINE fp::Pair<double> split_for_subnormal(double head, int m) {
  const uint64_t kept = fp::shift_left(~uint64_t{0}, fp::Format<double>::min_exponent - m);
  const double hi = fp::from_bits(fp::bits(head) & kept);
  return {hi, head - hi};
}

// From this octave up, 2^m * p cannot underflow for any p that a reduction leaves.
inline constexpr int lowest_plain_m = fp::Format<double>::min_exponent + 128;

// 2^m * head * (1 + p), for lowest_plain_m <= m < 1023.
VORN_INLINE double grow(int m, uint64_t fraction, double p) {
  const double scale = head_times_pow2(fraction, m);
  return scale * p + scale;
}

// head * factor + tail * factor with one rounding, where the sum is subnormal and the first product
// exact. Subnormals add as integers do.
VORN_INLINE double subnormal_sum(double head, double tail, double factor) {
  const double exact = head * factor;
  const double rounded = tail * factor;
  const uint64_t change = fp::magnitude_bits(rounded);
  const bool opposed = fp::sign_bit(rounded) != fp::sign_bit(exact);
  return fp::from_bits(opposed ? fp::bits(exact) - change : fp::bits(exact) + change);
}

// The same rounded as the sum would be in every direction: toward zero a tail of the other sign
// would round toward the head, so there the head is cut from the sum and the tail takes its sign.
VORN_INLINE double subnormal_once(double head, double tail, double factor) {
  constexpr int smallest_place =
      fp::Format<double>::min_exponent - fp::Format<double>::fraction_bits;
  const int place = smallest_place - fp::exponent(factor);
  const auto [kept, rest] = fp::split_for_one_rounding<double>({head, tail}, head, place);
  return subnormal_sum(kept, rest, factor);
}

// 2^m * head * (1 + p) = sum * factor, where sum = tail + head rounded, and head * factor is exact.
struct Halves {
  double head;
  double tail;
  double sum;
  double factor;
};

// Where the result or 2^m * p can leave the normal range, 2^m is applied in two halves.
VORN_INLINE Halves halves_of(int m, uint64_t fraction, double p) {
  using Double = fp::Format<double>;
  const double factor = fp::pow2(m >> 1);
  const double scale = head_times_pow2(fraction, m - (m >> 1));
  if (m < Double::min_exponent - Double::fraction_bits) {
    const double sum = scale * p + scale;
    return {0, sum, sum, factor};
  }
  const auto [head, rest] = split_for_subnormal(scale, m);
  const double tail = scale * p + rest;
  return {head, tail, tail + head, factor};
}

// The last rounding, the only one that can overflow or underflow. Powers of e and of ten at
// arguments other than 0 are never numbers of the format, so a subnormal result is inexact even
// where its last rounding is exact, and underflow is raised for it.
VORN_INLINE double joined(const Halves& halves) {
  const auto [head, tail, sum, factor] = halves;
  const double y = sum * factor;
  if (!fp::magnitude_below<fp::min_normal<double>>(y)) return y;
  fp::raise_underflow();
  return subnormal_once(head, tail, factor);
}

// As grow, where the result or 2^m * p can leave the normal range.
VORN_INLINE double grow_rare(int m, uint64_t fraction, double p) {
  return joined(halves_of(m, fraction, p));
}

}  // namespace vorn::explog
