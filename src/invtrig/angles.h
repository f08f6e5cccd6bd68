// Pi and the factors between the units of angle.
#pragma once

#include "fp/pair.h"

namespace vorn::invtrig {

// hi is pi rounded to nearest, and lo the rest.
template <class T>
inline constexpr fp::Pair<T> pi = {0x1.921fb54442d18p1, 0x1.1a62633145c07p-53};
template <>
inline constexpr fp::Pair<float> pi<float> = {0x1.921fb6p1f, -0x1.777a5cp-24f};
template <>
inline constexpr fp::Pair<long double> pi<long double> = {0x1.921fb54442d1846ap1L,
                                                          -0x1.d9cceba3f91f1976p-65L};

template <class T>
inline constexpr fp::Pair<T> half_pi = {pi<T>.hi / 2, pi<T>.lo / 2};
template <class T>
inline constexpr fp::Pair<T> quarter_pi = {pi<T>.hi / 4, pi<T>.lo / 4};

// 1/pi, rounded and with a head of 25 bits.
inline constexpr double inverse_pi = 0x1.45f306dc9c883p-2;
inline constexpr fp::Pair<double> inverse_pi_split = {0x1.45f307p-2, -0x1.1b1bbead603d9p-29};

// 180/pi: rounded, with a head of 24 bits, and for the x87 with a head of 32 bits.
inline constexpr double degrees_per_radian = 0x1.ca5dc1a63c1f8p5;
inline constexpr fp::Pair<double> degrees_per_radian_24 = {0x1.ca5dc2p5, -0x1.670f8211e7ab4p-21};
inline constexpr fp::Pair<double> degrees_per_radian_32 = {0x1.ca5dc1a6p5, 0x1.e0fbdc30a9753p-30};

// The least double whose angle in degrees rounds to a normal number.
inline constexpr double least_with_normal_degrees = 0x0.0477d1a894a75p-1022;

}  // namespace vorn::invtrig
