// The double arcsine and arccosine by piecewise polynomials, in radians and in multiples of pi.
//
// asin t = t * f(t), where f has a polynomial of degree 8 around each multiple of 1/64. Beyond the
// last of these, acos t = 2 sqrt(z) * f(sqrt z). The leading product, with the value of f at the
// grid point, is formed exactly.
#pragma once

#include "invtrig/asin/common.h"
#include "invtrig/asin/grid_tables.h"

namespace vorn::invtrig::asin {

inline constexpr double grid_end = 45.5 / 64;

// The point row/64 + offset.
template <class T>
struct Cell {
  uint32_t row;
  T offset;
};

// A sum with this has 1/64 as its last place, and so the row in its low bits.
template <class T>
inline constexpr T grid_shifter = fp::pow2<T>(fp::Format<T>::fraction_bits - 6);

template <class T>
VORN_INLINE Cell<T> cell_at(T shifted, T t) {
  return {static_cast<uint32_t>(fp::bits(shifted) % 64), t - (shifted - grid_shifter<T>)};
}

// 0 <= t < grid_end, when rounding to nearest.
template <class T>
VORN_INLINE Cell<T> cell_of(T t) {
  return cell_at(t + grid_shifter<T>, t);
}

// The same in any direction. Rounding upward, cell_of would step past the last row.
VORN_INLINE Cell<double> nearest_cell_of(double t) {
  const auto [steps, row] = fp::round_to_nearest(t * 64);
  return {static_cast<uint32_t>(row), t - steps / 64};
}

// (f(row/64 + r) - fit.value) / r
template <MulAdd mode>
VORN_INLINE double slope_at(const CellFit& fit, double r) {
  const auto& c = fit.slope;
  const double r2 = r * r;
  const double low = mul_add<mode>(r2, mul_add<mode>(c[3], r, c[2]), mul_add<mode>(c[1], r, c[0]));
  const double high = mul_add<mode>(r2, mul_add<mode>(c[7], r, c[6]), mul_add<mode>(c[5], r, c[4]));
  return mul_add<mode>(r2 * r2, high, low);
}

enum class Reciprocal : uint8_t {
  estimate,  // runs beside the square root, so the row is fetched while that is under way
  quotient,  // has the same bits on every processor
};

// sqrt(z) = root + inverse * (z - root^2)/2, to about 11 bits more than the format has.
template <class T>
struct HalfAngle {
  T z;
  T root;
  T inverse;
  Cell<T> cell;  // of the root
};

// 0.7 < |x| < 1. The row is at most 25 in any direction.
template <MulAdd mode, Reciprocal reciprocal = Reciprocal::estimate, class T>
VORN_INLINE HalfAngle<T> half_angle(T x) {
  const T z = subtract_product<mode>(0.5f, fp::abs(x), 0.5f);
  const T root = fp::sqrt(z);
  const T inverse = reciprocal == Reciprocal::estimate
                        ? fp::reciprocal_sqrt_estimate(static_cast<float>(z))
                        : 1 / root;
  return {z, root, inverse, cell_at(mul_add<mode>(z, inverse, grid_shifter<T>), root)};
}

// What 2 * root lacks of 2 sqrt(z).
template <MulAdd mode, class T>
VORN_INLINE T chord_correction(const HalfAngle<T>& half) {
  if constexpr (mode == MulAdd::fused) {
    return half.inverse * fp::fma(-half.root, half.root, half.z);
  } else {
    const auto [hi, lo] = fp::split_by_clearing<27>(half.root);
    return half.inverse * (((half.z - hi * hi) - 2 * hi * lo) - lo * lo);
  }
}

// Radians.

// asin x for 2^-26 <= |x| < 3/1024.
template <MulAdd mode>
VORN_INLINE double asin_quintic(double x) {
  constexpr double c3 = 0x1.55555555450f9p-3;
  constexpr double c5 = 0x1.3333cd7c9f23ap-4;
  const double x2 = x * x;
  return mul_add<mode>(mul_add<mode>(c5, x2, c3), x * x2, x);
}

// base + a * b and its rounding error, for |a * b| <= |base| or base = 0.
VORN_INLINE fp::Pair<double> add_product(double base, double a, double b) {
  const double total = fp::fma(a, b, base);
  return {total, fp::fma(a, b, base - total)};
}

// Multiples of pi. The heads of the table have 26 bits.

// x * f(|x|) = head * factor + rest for |x| < grid_end. The product is exact, or is to be fused.
struct HalfTurns {
  double head;
  double factor;
  double rest;
};

template <MulAdd mode>
VORN_INLINE HalfTurns asinpi_on_grid(double x) {
  const auto [row, r] = nearest_cell_of(fp::abs(x));
  const CellFit& fit = asinpi_fits[row];
  const auto [hi, lo] = fit.value;
  const double slope = slope_at<mode>(fit, r);
  if constexpr (mode == MulAdd::fused) {
    return {x, hi, fp::fma(slope, r * x, x * lo)};
  } else {
    const auto [x_hi, x_lo] = fp::split_by_clearing<27>(x);
    return {x_hi, hi, slope * (r * x) + (x * lo + x_lo * hi)};
  }
}

// +-acos|x| / pi = head * factor + rest + slope * step, for 0.7 < |x| < 1.
struct ChordHalfTurns : HalfTurns {
  double slope;
  double step;
};

template <MulAdd mode, Reciprocal reciprocal>
VORN_INLINE ChordHalfTurns acospi_by_half_angle(double x, bool negative) {
  const HalfAngle half = half_angle<mode, reciprocal>(x);
  const auto [row, r] = half.cell;
  const CellFit& fit = asinpi_fits[row];
  const auto [hi, lo] = fit.value;
  const double chord = fp::negate_if(negative, 2 * half.root);
  const double correction = fp::negate_if(negative, chord_correction<mode>(half));
  const double slope = slope_at<mode>(fit, r);
  if constexpr (mode == MulAdd::fused) {
    return {{chord, hi, fp::fma(chord, lo, correction * hi)}, slope, r * chord};
  } else {
    const auto [chord_hi, chord_lo] = fp::split_by_clearing<27>(chord);
    return {{chord_hi, hi, (correction * hi + chord_lo * hi) + chord * lo}, slope, r * chord};
  }
}

}  // namespace vorn::invtrig::asin
