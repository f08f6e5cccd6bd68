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

// a * b with the low parts' cross terms: relative error below 2^(4 - 2 digits) when |a.lo| and
// |b.lo| are at most half a last place of their heads. a.lo * b.lo is dropped.
template <MulAdd mode = MulAdd::separate, class T>
VORN_INLINE Pair<T> product(Pair<T> a, Pair<T> b) {
  const auto [p, error] = two_product<mode>(a.hi, b.hi);
  return {p, error + (a.hi * b.lo + a.lo * b.hi)};
}

// a * b for heads whose product is exact (together at most the format's digits): the head product
// and the three others, rounded, or fused in that order. With |lo| <= 2^(1 - digits/2) |hi| the
// relative error stays below 2^(5 - 3 digits / 2).
template <MulAdd mode = MulAdd::separate, class T>
VORN_INLINE Pair<T> short_product(Pair<T> a, Pair<T> b) {
  return {a.hi * b.hi, mul_add<mode>(b.hi, a.lo, mul_add<mode>(a.hi, b.lo, a.lo * b.lo))};
}

// n / d from 1/d.hi, corrected once: relative error below 2^(4 - 2 digits) when |n.lo| and |d.lo|
// are at most half a last place of their heads.
template <class T>
VORN_INLINE Pair<T> quotient(Pair<T> n, Pair<T> d) {
  const T y = 1 / d.hi;
  const auto [dy, dy_error] = two_product(d.hi, y);
  const T correction = -y * ((dy - 1) + (dy_error + d.lo * y));
  const auto [q, q_error] = two_product(n.hi, y);
  return {q, q_error + (n.hi * correction + n.lo * y)};
}

// 1/(v.hi + v.lo) from r, near 1/v.hi, by one Newton step, for v.hi * r exact. With
// e = 1 - (v.hi + v.lo) r the relative error is below |e|^3 + 2^(2 - digits) |e|.
template <class T>
VORN_INLINE Pair<T> reciprocal(Pair<T> v, T r) {
  const T e = (1 - v.hi * r) - v.lo * r;
  return {r, ((e + 1) * e) * r};
}

}  // namespace vorn::fp
