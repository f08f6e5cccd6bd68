// The last step of most complex functions: from pairs and a power of two to one rounded part.
//
// The power of two travels beside the pairs, so a part overflows or underflows only when its own
// value does. A subnormal result raises underflow even if it is exact. Nothing is reported, and
// the rounding direction is the caller's.
#pragma once

#include "complex/parts.h"
#include "explog/kernels.h"
#include "fp/fp.h"

// *product = (a->hi + a->lo) * (b->hi + b->lo) * 2^n, for heads below 2^1023. If a head is zero,
// infinite or a NaN, it is the product of the heads.
VORN_EXPORT void __libm_mul_k64(int n, const vorn::libm_k64_pair* a, const vorn::libm_k64_pair* b,
                                double* product);

// (hi + lo) * 2^n; but hi itself if that is zero, infinite or a NaN. The caller has set the x87 to
// 64-bit precision.
VORN_EXPORT long double __libm_scalbl_k80(long double hi, long double lo, int n);

namespace vorn::complex {

// Heads that lose this many bits, and so keep 26 or 31, have exact products.
template <class T>
inline constexpr int dropped_bits = fp::Extended<T> ? 33 : 27;

// The same value with a short head, for a pair that is already normalised.
template <class T>
VORN_INLINE fp::Pair<T> shorten(fp::Pair<T> value) {
  const auto [hi, rest] = fp::split<dropped_bits<T>>(value.hi);
  return {hi, rest + value.lo};
}

// The same for any pair with |hi| >= |lo|.
template <class T>
VORN_INLINE fp::Pair<T> resplit(fp::Pair<T> value) {
  return shorten(fp::fast_two_sum(value.hi, value.lo));
}

// Below this limit an argument stands in for its sine and its hyperbolic sine.
inline constexpr double tiny_limit = 0x1p-200;

// A non-zero t below that limit, subnormal or not, with its head in [1, 2).
template <class T>
VORN_INLINE fp::Scaled<fp::Pair<T>> scaled_tiny(T t) {
  const T normal = t * T{0x1p256};
  return {{fp::with_exponent(normal, 0), 0}, fp::exponent(normal) - 256};
}

// The head in [1, 2), unless it was subnormal.
VORN_INLINE fp::Scaled<fp::Pair<double>> normalised(libm_k64_pair value) {
  const int exponent = fp::exponent(value.hi);
  const double factor = fp::pow2(-exponent);
  return {{value.hi * factor, value.lo * factor}, exponent};
}

template <class T>
VORN_INLINE bool is_normal_exponent(int64_t exponent) {
  return exponent >= fp::Format<T>::min_exponent && exponent <= fp::Format<T>::max_exponent;
}

// (head + tail) * 2^n, where the exponent of that is outside the normal range.
VORN_RARE double extreme_sum(double head, double tail, int64_t n);

// A product of two pairs as its two halves beside a power of two, before the one rounding.
struct ScaledHalves {
  double head;
  double tail;
  int64_t scale;
};

// For heads that are finite and non-zero. The halves are exact to nearest alone.
VORN_INLINE ScaledHalves scaled_halves(int n, libm_k64_pair a, libm_k64_pair b) {
  const auto [first, first_exponent] = normalised(a);
  const auto [second, second_exponent] = normalised(b);
  const auto [head, tail] = fp::short_product(resplit(first), resplit(second));
  return {head, tail, int64_t{n} + first_exponent + second_exponent};
}

// Rounded once, in the direction in force.
VORN_INLINE double rounded(const ScaledHalves& halves) {
  const auto [head, tail, scale] = halves;
  const double product = head + tail;
  if (!is_normal_exponent<double>(scale + fp::exponent(product))) [[unlikely]]
    return extreme_sum(head, tail, scale);
  return fp::add_to_exponent(product, scale);
}

// What __libm_mul_k64 stores. Inline, so that the pairs stay in registers.
VORN_INLINE double scaled_product(int n, libm_k64_pair a, libm_k64_pair b) {
  if (!is_ordinary(a.hi, b.hi)) [[unlikely]]
    return a.hi * b.hi;
  return rounded(scaled_halves(n, a, b));
}

// (hi + lo) * 2^n, where `exponent`, the exponent of that, is outside the normal range.
VORN_RARE long double extreme_sum(long double hi, long double lo, int n, int64_t exponent);

// What __libm_scalbl_k80 returns. Inline, so that the pair stays in registers.
VORN_INLINE long double scaled_sum(long double hi, long double lo, int n) {
  if (fp::fields(hi).significand == 0 || !fp::is_finite(hi)) [[unlikely]]
    return hi;

  const long double sum = hi + lo;
  const int64_t exponent = int64_t{n} + fp::exponent(sum);
  if (!is_normal_exponent<long double>(exponent)) [[unlikely]]
    return extreme_sum(hi, lo, n, exponent);

  // A product with a double spares the x87 the loading of 80 bits that were stored in pieces.
  return is_normal_exponent<double>(n) ? sum * fp::pow2(n) : fp::with_exponent(sum, exponent);
}

}  // namespace vorn::complex
