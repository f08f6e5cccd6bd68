// The reductions that the float arcsine and arccosine share. The work is done in double, and the
// result is rounded to float once.
#pragma once

#include "invtrig/asin/grid.h"
#include "invtrig/asin/midpointf_tables.h"

namespace vorn::invtrig::asin {

inline constexpr double right_angle = half_pi<double>.hi;

// Maclaurin's coefficients of asin u.
namespace maclaurin {
inline constexpr double c3 = 0x1.5555555555555p-3;
inline constexpr double c5 = 0x1.3333333333333p-4;
inline constexpr double c7 = 0x1.6db6db6db6db7p-5;
inline constexpr double c9 = 0x1.f1c71c71c71c7p-6;
}  // namespace maclaurin

// asin x = angle + asin(sine)
struct Turn {
  double angle;
  double sine;
};

// Turns back by the tabulated point next to x, for 2^-6 <= |x| < 1. The sine cancels, but a double
// has the bits to spare.
VORN_INLINE Turn turn_back(double x) {
  const CirclePoint& point = circle_points[static_cast<int>(fp::abs(x) * 64)];
  return {fp::copy_sign(point.angle, x),
          x * point.cosine - fp::copy_sign(point.sine, x) * fp::sqrt(1 - x * x)};
}

// asin x = x + cubic_coefficient * x^3 for |x| < 2^-6.
inline constexpr double cubic_coefficient = 0x1.555eef4a60898p-3;

// asin(t)/t for the t of a cell.
template <MulAdd mode>
VORN_INLINE double ratio_in(Cell<float> cell) {
  const auto& c = asinf_fits[cell.row];
  const double r = cell.offset;
  return mul_add<mode>(r * r, mul_add<mode>(c[3], r, c[2]), mul_add<mode>(c[1], r, c[0]));
}

// acos|x| = chord * ratio
struct Arc {
  double chord;
  double ratio;
};

// grid_end <= |x| < 1, when rounding to nearest. Only under VORN_AVX.
template <MulAdd mode>
VORN_INLINE Arc arc_by_half_angle(float x) {
  const HalfAngle half = half_angle<mode>(x);
  const double correction = chord_correction<MulAdd::fused>(half);
  return {fp::fma(double{half.root}, 2.0, correction), ratio_in<mode>(half.cell)};
}

}  // namespace vorn::invtrig::asin
