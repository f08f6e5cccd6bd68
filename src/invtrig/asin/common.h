// What all arcsines and arccosines share.
//
// The arcsine has an infinite slope at 1, so every method treats large arguments apart. Most use
// the half-angle identity acos|x| = 2 asin sqrt(z), with z = (1 - |x|)/2.
#pragma once

#include "fp/fp.h"
#include "frame/report.h"
#include "invtrig/angles.h"
#include "invtrig/subnormal.h"

namespace vorn::invtrig::asin {

// The z of the half-angle identity. Exact for |x| >= 1/2.
template <class T>
VORN_INLINE T haversine(T x) {
  return 0.5f - 0.5f * fp::abs(x);
}

template <auto value, class T>
VORN_INLINE bool magnitude_is(const T& x) {
  constexpr T magnitude = value;
  return fp::magnitude_bits(x) == fp::bits(magnitude);
}

// 1 with the sign of x. A product with it is the x87's way to apply a sign without a branch.
template <class T>
VORN_INLINE double sign_of(const T& x) {
  static constexpr double ones[] = {1, -1};
  return ones[fp::sign_bit(x)];
}

// acos x = base + asin sqrt(1 - x^2) for positive x, and base - asin sqrt(1 - x^2) for negative x:
// the base is 0 or half a turn.
template <fp::Pair<double> half_turn, class T>
VORN_INLINE const fp::Pair<double>& base_angle(T x) {
  static constexpr fp::Pair<double> bases[] = {{0, 0}, half_turn};
  return bases[fp::sign_bit(x)];
}

// c - a * b. In a directed mode, rounding a * b is not the same as rounding -a * b.
template <MulAdd mode, class T>
VORN_INLINE T subtract_product(std::type_identity_t<T> c, T a, std::type_identity_t<T> b) {
  if constexpr (mode == MulAdd::fused)
    return fp::fma(-a, b, c);
  else
    return c - a * b;
}

// c[0] + c[1] * z + ..., as two chains in z^2 that run side by side.
template <class T, class Coefficient, std::size_t size>
VORN_INLINE T in_two_chains(T z, const Coefficient (&c)[size]) {
  const T z2 = z * z;
  return fp::horner_strided<1, 2>(z2, c) * z + fp::horner_strided<0, 2>(z2, c);
}

// z * (c[0] + c[1] * z + ...), likewise, given z2 = z^2.
template <class T, class Coefficient, std::size_t size>
VORN_INLINE T in_two_chains_times_z(T z, T z2, const Coefficient (&c)[size]) {
  return fp::horner_strided<1, 2>(z2, c) * z2 + fp::horner_strided<0, 2>(z2, c) * z;
}

// A constant, rounded in the caller's direction and with inexact.
VORN_INLINE double rounded(fp::Pair<double> constant) {
  return fp::opaque(constant.hi) + constant.lo;
}

VORN_INLINE float rounded_to_float(double constant) {
  return static_cast<float>(fp::opaque(constant));
}

// The NaN is made by the SSE unit in every format.
template <class T>
VORN_INLINE T domain_error(Error error, T x) {
  return report(error, static_cast<T>(fp::invalid()), x);
}

// |x| > 1, or a NaN.
template <class T>
VORN_INLINE T outside_domain(Error error, T x) {
  return fp::is_nan_operand(x) ? x + x : domain_error(error, x);
}

}  // namespace vorn::invtrig::asin
