// What the exponentials of all formats have in common. With a table of k rows to the octave,
//
//   b^x = 2^m * 2^(j/k) * b^r,  where x = (km + j) * step + r and step = log_b(2) / k.
//
// The count of steps, km + j, is rounded in the caller's direction: |r| is at most half a step when
// that is to nearest, and a whole one otherwise. A polynomial fitted to half a step has the count
// rounded to nearest in every direction instead.
#pragma once

#include <bit>

#include "fp/fp.h"

namespace vorn::explog {

// A step as hi + lo, and its reciprocal. hi is so short that its multiples are exact.
template <class T>
struct Step {
  T per_unit;
  T hi;
  T lo;
};

// x = steps * step + (r.hi + r.lo)
template <class T>
struct Reduced {
  int32_t steps;
  fp::Pair<T> r;
};

enum class Count : uint8_t { in_callers_direction, to_nearest };

// `shorten`, if given, rounds the head of r to so few bits that products with it are exact.
template <auto shorten = nullptr, Count count = Count::in_callers_direction, class T,
          class Constant>
VORN_INLINE Reduced<T> reduce_by(const Step<Constant>& step, T x) {
  const T units = x * step.per_unit;
  const auto [n, steps] =
      count == Count::to_nearest ? fp::round_to_nearest(units) : fp::round_by_shifter(units);
  const T rough = x - n * step.hi;
  const T excess = n * step.lo;
  T head = rough - excess;
  if constexpr (!std::is_null_pointer_v<decltype(shorten)>) head = shorten(head);
  return {steps, {head, (rough - head) - excess}};
}

struct OctaveAndRow {
  int m;
  int j;
};

// steps = km + j, with -k/2 <= j < k/2.
template <unsigned k>
VORN_INLINE constexpr OctaveAndRow split_steps(int32_t steps) {
  const uint32_t centred = steps + k / 2;
  return {static_cast<int32_t>(centred) >> std::countr_zero(k),
          static_cast<int>(centred % k) - int{k / 2}};
}

// b^x = (value.hi + value.lo) * 2^m
template <class T>
struct Unscaled {
  fp::Pair<T> value;
  int m;
  int32_t steps;
};

// c[0] * x + c[1] * x^2 + ..., as the sum of its even and its odd half.
template <class T, std::size_t size>
VORN_INLINE T series(T x, const T (&c)[size]) {
  const T x2 = x * x;
  return x2 * fp::horner_strided<1, 2>(x2, c) + x * fp::horner_strided<0, 2>(x2, c);
}

// b^r - 1 = log_head * r + series(r, rest), where log_head is ln b cut short for exact products.
template <class T, std::size_t degree>
struct PowerSeries {
  T log_head;
  T rest[degree];
};

// power - 1, for a head below 2^digits. What the head's difference loses moves to the tail.
template <class T>
VORN_INLINE fp::Pair<T> minus_one(fp::Pair<T> power) {
  const T hi = power.hi - 1;
  return {hi, power.lo - ((1 + hi) - power.hi)};
}

// value * 2^m with one rounding, in two factors because 2^m need not be a number of the format.
// `negative` is the sign of m, and |m| is at most 1.5 * max_exponent.
template <class T>
VORN_INLINE T scale_in_two(T value, int m, bool negative) {
  constexpr int half_range = (fp::Format<T>::max_exponent + 1) / 2;
  const int outer = negative ? -half_range : half_range;
  return value * fp::pow2<T>(m - outer) * fp::pow2<T>(outer);
}

}  // namespace vorn::explog
