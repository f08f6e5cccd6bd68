// Values held as the sum of two numbers, and the sums, splits and products that lose nothing.
// "Exact" assumes rounding to nearest and neither overflow nor underflow.
#pragma once

#include "fp/arithmetic.h"
#include "fp/bits.h"

namespace vorn::fp {

// The value hi + lo. lo is small against hi, but need not be below half its last place.
template <class T>
struct Pair {
  T hi;
  T lo;
};

// a + b exactly, for |a| >= |b| or a = 0.
template <class T>
VORN_INLINE Pair<T> fast_two_sum(T a, T b) {
  const T sum = a + b;
  return {sum, (a - sum) + b};
}

// a - b exactly, for |a| >= |b| or a = 0.
template <class T>
VORN_INLINE Pair<T> fast_two_difference(T a, T b) {
  const T difference = a - b;
  return {difference, (a - difference) - b};
}

// a + b exactly, whichever is larger.
template <class T>
VORN_INLINE Pair<T> two_sum(T a, T b) {
  const T sum = a + b;
  const T b_part = sum - a;
  return {sum, (a - (sum - b_part)) + (b - b_part)};
}

// Veltkamp's split: hi is x rounded to `dropped` fewer bits than the format has.
template <int dropped, class T>
VORN_INLINE Pair<T> split(T x) {
  constexpr T factor = pow2<T>(dropped) + 1;
  const T scaled = x * factor;
  const T hi = scaled - (scaled - x);
  return {hi, x - hi};
}

// hi is x rounded to the last place of 1.5 * 2^dropped * x: to `dropped` fewer bits, or one less.
template <int dropped, class T>
VORN_INLINE Pair<T> split_by_multiple(T x) {
  constexpr float factor = 1.5f * pow2<float>(dropped);
  const T multiple = x * factor;
  const T hi = (x + multiple) - multiple;
  return {hi, x - hi};
}

// hi = x (1.5 * 2^dropped + 1) - x * 1.5 * 2^dropped, the difference of two rounded products, which
// is exact: x to `dropped` fewer bits, or one less. Both factors are exact in the format.
template <int dropped, class T>
VORN_INLINE Pair<T> split_by_products(T x) {
  constexpr T multiple = T{1.5} * pow2<T>(dropped);
  const T hi = x * (multiple + 1) - x * multiple;
  return {hi, x - hi};
}

// hi is x with the `count` lowest bits of its encoding cleared. Exact in every direction.
template <int count, class T>
VORN_INLINE Pair<T> split_by_clearing(T x) {
  const T hi = clear_low_bits<count>(x);
  return {hi, x - hi};
}

// hi is x rounded to a multiple of 2^place.
template <int place, class T>
VORN_INLINE Pair<T> split_at_place(T x) {
  const T hi = round_to_place<place>(x);
  return {hi, x - hi};
}

// a * b exactly: by one fused operation, or by Dekker's method.
template <MulAdd mode = MulAdd::separate, class T>
VORN_INLINE Pair<T> two_product(T a, T b) {
  const T product = a * b;
  if constexpr (mode == MulAdd::fused) {
    return {product, fma(a, b, -product)};
  } else {
    constexpr int half = (Format<T>::digits + 1) / 2;
    const auto [a_hi, a_lo] = split<half>(a);
    const auto [b_hi, b_lo] = split<half>(b);
    return {product, (((a_hi * b_hi - product) + a_hi * b_lo) + a_lo * b_hi) + a_lo * b_lo};
  }
}

}  // namespace vorn::fp
