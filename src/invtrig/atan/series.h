// The approximations of atan t near 0 that the one- and two-argument forms share.
#pragma once

#include <cstddef>

#include "fp/fp.h"

namespace vorn::invtrig {

// c[0] + c[1] z + c[2] z^2 + ..., as two chains in z^2 that run side by side.
template <class T, std::size_t size>
VORN_INLINE T polynomial_in_halves(T z, const T (&c)[size]) {
  const T z2 = z * z;
  return fp::horner_strided<1, 2>(z2, c) * z + fp::horner_strided<0, 2>(z2, c);
}

// c[0] z + c[1] z^2 + ..., likewise.
template <MulAdd mode = MulAdd::separate, class T, class Coefficient, std::size_t size>
VORN_INLINE T series_in_halves(T z, const Coefficient (&c)[size]) {
  const T z2 = z * z;
  return fp::horner_strided<1, 2, mode>(z2, c) * z2 + fp::horner_strided<0, 2, mode>(z2, c) * z;
}

// atan t - t for |t| <= 2^-5. The polynomial is held as a product of two factors.
VORN_INLINE double atan_excess(double t) {
  const double z = t * t;
  const double linear = 0x1.c638f779524c9p-4 * z - 0x1.4beb38c93153fp-3;
  const double quadratic = (0x1.62d29e534fa10p-3 + z) * z + 0x1.0742da8a97a2dp1;
  return z * t * linear * quadratic;
}

// angle + atan t, for |t| <= 2^-5 and |t| <= |angle|.
VORN_INLINE double add_atan(const fp::Pair<double>& angle, double t) {
  const auto [sum, error] = fp::fast_two_sum(angle.hi, t);
  return (atan_excess(t) + (error + angle.lo)) + sum;
}

// For float results that are computed in double: atan t for |t| <= 1/3, to 34 bits.
VORN_INLINE double atan_near_diagonal(double t) {
  constexpr double c[] = {0x1.ffffffff8f7dbp-1,  -0x1.55555312dd43cp-2, 0x1.9997b700fa0b3p-3,
                          -0x1.2448504ba093ep-3, 0x1.bcbeb947e6edcp-4,  -0x1.1c1c0d9d9aa33p-4};
  return polynomial_in_halves(t * t, c) * t;
}

// For float results that are computed in float.

inline constexpr fp::Pair<float> pi_from_below = {0x1.921fb4p1f, 0x1.4442dp-23f};
inline constexpr fp::Pair<float> half_pi_from_below = {0x1.921fb4p0f, 0x1.4442dp-24f};

// atan t - t for |t| <= 2^-5, where t is added to a larger angle.
VORN_INLINE float atan_excess(float t) { return (t * t) * (-0x1.555222p-2f * t); }

// The first two terms of atan t - t, where t stands alone.
VORN_INLINE float atan_cubic_term(float t) { return (-0x1.555556p-2f * t) * (t * t); }
VORN_INLINE float atan_quintic_term(float t) { return ((t * t) * (t * t)) * (0x1.99999ap-3f * t); }

}  // namespace vorn::invtrig
