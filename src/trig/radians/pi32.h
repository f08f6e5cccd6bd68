// sin(t + r) = sin t + cos t * r + cos t * (sin r - r) + sin t * (cos r - 1), where t is the
// multiple of pi/32 nearest to the angle, and so |r| <= pi/64.
//
// The first two terms are summed with their rounding errors, and the others are below 2^-8 of the
// result, so the last sum is the only rounding that matters. A cosine is the sine 16 nodes on.
#pragma once

#include "fp/fp.h"
#include "trig/radians/pi32_tables.h"

namespace vorn::trig::pi32 {

inline constexpr double nodes_per_radian = 0x1.45f306dc9c883p3;
inline constexpr int nodes_per_quadrant = 16;

// pi/32. The products of the first two pieces with an integer below 2^21 are exact.
inline constexpr double step[3] = {0x1.921fb544p-4, 0x1.0b4611a6p-38, 0x1.3198a2e037073p-73};

// The Taylor series of (sin r - r) / r^3 and (cos r - 1) / r^2, in r^2.
inline constexpr double sin_series[4] = {-0x1.5555555555555p-3, 0x1.1111111111111p-7,
                                         -0x1.a01a01a01a01ap-13, 0x1.71de3a556c734p-19};
inline constexpr double cos_series[4] = {-0x1p-1, 0x1.5555555555555p-5, -0x1.6c16c16c16c17p-10,
                                         0x1.a01a01a01a01ap-16};

VORN_INLINE const SineNode& node(int j) { return pi32_nodes[j & 63]; }

}  // namespace vorn::trig::pi32
