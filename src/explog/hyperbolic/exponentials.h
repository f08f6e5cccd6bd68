// What the hyperbolic functions of all formats have in common. With y = |x|,
//
//   sinh x = sign(x) * (e^y - e^-y) / 2,   cosh x = (e^y + e^-y) / 2.
//
// One reduction, y = (km + j) * ln2/k + r, serves both exponentials:
//
//   e^y = 2^m * 2^(j/k) * e^r,   e^-y = 2^-m * 2^(-j/k) * e^-r.
//
// The factor 1/2 and the sign of x are folded into the powers of two. Everything works in the
// caller's rounding direction.
#pragma once

#include "fp/fp.h"

namespace vorn::explog::hyperbolic {

// A factor or term of e^y, and its counterpart in e^-y.
template <class T>
struct Exponentials {
  T rising;
  T falling;
};

template <class T>
using ExponentialPairs = Exponentials<fp::Pair<T>>;

// e^y = value.rising * 2^m and e^-y = value.falling * 2^-m.
template <class T>
struct UnscaledExponentials {
  ExponentialPairs<T> value;
  int m;
};

template <class T>
struct SinhAndCosh {
  T sinh;
  T cosh;

  // The two may be one object, which is then left with the cosine.
  VORN_INLINE void store(T* sinh_out, T* cosh_out) const {
    *sinh_out = sinh;
    *cosh_out = cosh;
  }
};

// 1 or -1. On the x87 a product with it costs less than a branch on the sign.
template <class T>
VORN_INLINE double sign_of(const T& x) {
  return fp::negate_if(fp::sign_bit(x), 1.0);
}

// For a factor that is a power of two, or the negative of one.
template <class T>
VORN_INLINE fp::Pair<T> times(fp::Pair<T> value, double factor) {
  return {value.hi * factor, value.lo * factor};
}

template <class T>
VORN_INLINE T rounded(fp::Pair<T> value) {
  return value.hi + value.lo;
}

// 2^m / 2 and 2^-m / 2, or their negatives.
VORN_INLINE Exponentials<double> half_scales(int m, bool negative) {
  return {fp::negate_if(negative, fp::pow2(m - 1)), fp::negate_if(negative, fp::pow2(-m - 1))};
}

// e^y / 2 and e^-y / 2, or their negatives.
template <class T>
VORN_INLINE ExponentialPairs<T> halves(UnscaledExponentials<T> e, bool negative = false) {
  const auto scale = half_scales(e.m, negative);
  return {times(e.value.rising, scale.rising), times(e.value.falling, scale.falling)};
}

// Both exponentials in units of 2^m.
template <class T>
VORN_INLINE ExponentialPairs<T> aligned(UnscaledExponentials<T> e) {
  return {e.value.rising, times(e.value.falling, fp::pow2(-2 * e.m))};
}

VORN_INLINE double sum(Exponentials<double> e) { return e.rising + e.falling; }
VORN_INLINE double difference(Exponentials<double> e) { return e.rising - e.falling; }

template <class T>
VORN_INLINE fp::Pair<T> sum(ExponentialPairs<T> e) {
  const auto [hi, error] = fp::fast_two_sum(e.rising.hi, e.falling.hi);
  return {hi, (e.rising.lo + e.falling.lo) + error};
}

template <class T>
VORN_INLINE fp::Pair<T> difference(ExponentialPairs<T> e) {
  const auto [hi, error] = fp::fast_two_difference(e.rising.hi, e.falling.hi);
  return {hi, (e.rising.lo - e.falling.lo) + error};
}

}  // namespace vorn::explog::hyperbolic
