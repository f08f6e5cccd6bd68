// atan2 with the same bits on every processor, and so without the reciprocal estimate.
//
// The angle is that of the nearest axis, plus or minus atan q, where q <= 1 is the smaller operand
// over the larger. A table and two Newton steps give q as a pair. Up to 1/4 an odd polynomial gives
// atan q, and above it an expansion about a nearby point whose arctangent is all but a double.
#include <vorn/invtrig.h>

#include <algorithm>
#include <iterator>

#include "invtrig/atan/atan2_reproducible_tables.h"
#include "invtrig/atan/quadrants.h"
#include "invtrig/atan/small_quotient.h"

namespace vorn::invtrig {
namespace {

// Angles from an axis: they are axis + direction * atan q.
struct Octant {
  fp::Pair<double> axis;
  double direction;

  // axis + offset, summed so that an offset that has underflowed keeps its sign.
  VORN_INLINE double angle(double offset) const {
    const double sum = axis.hi + offset;
    return sum + ((offset - (sum - axis.hi)) + axis.lo);
  }
};

VORN_INLINE Octant octant_of(double y, double x, bool is_flat) {
  const double direction = sign_of(y) * sign_of(x);
  if (is_flat) return {horizontal_angle(y, x, pi<double>), direction};
  return {times(sign_of(y), half_pi<double>), -direction};
}

// `rough` is a double near head + tail. The head is an exact product.
struct Quotient {
  double rough;
  double head;
  double tail;
};

// For 1 <= denominator < 2.
VORN_INLINE Quotient divide(double numerator, double denominator) {
  const double seed = reciprocals_of_midpoints[fp::fraction(denominator) >> 44];
  const double better = (seed + seed) - (seed * denominator) * seed;
  const double reciprocal = (better + better) - (denominator * better) * better;

  const auto split = [](double v) {
    const double hi = (0x1p26 + v) - 0x1p26;
    return fp::Pair<double>{hi, v - hi};
  };
  const auto [r_hi, r_lo] = split(reciprocal);
  const auto [d_hi, d_lo] = split(denominator);
  const auto [n_hi, n_lo] = fp::split_by_clearing<27>(numerator);
  const double defect = (1 - d_hi * r_hi) - (d_lo * r_hi + denominator * r_lo);
  const double rough = numerator * reciprocal;
  return {rough, n_hi * r_hi, rough * defect + (r_hi * n_lo + numerator * r_lo)};
}

VORN_INLINE double angle_by_polynomial(const Octant& octant, const Quotient& quotient) {
  constexpr double c3 = -0x1.55555555554c1p-2, c5 = 0x1.99999999745fcp-3;
  constexpr double c7 = -0x1.2492490ad844dp-3, c9 = 0x1.c71c60815a417p-4;
  constexpr double c11 = -0x1.7459de9cf2c73p-4, c13 = 0x1.3ab98c56104f2p-4;
  constexpr double c15 = -0x1.0b4a6b1fdf670p-4, c17 = 0x1.796da9487b293p-5;

  const auto [q, q_lo] = fp::fast_two_sum(quotient.head, quotient.tail);
  const double z = q * q;
  const double z2 = z * z;
  const double linear = octant.direction * q;
  const double cube = z * linear;
  const double excess = ((c5 * z + c3) + (c9 * z + c7) * z2) * cube +
                        (cube * (z2 * z2)) * ((c13 * z + c11) + z2 * (c17 * z + c15));
  const auto [sum, error] = fp::fast_two_sum(octant.axis.hi, linear);
  return sum + (((octant.axis.lo + octant.direction * q_lo) + error) + excess);
}

VORN_INLINE double angle_by_table(const Octant& octant, const Quotient& quotient) {
  // A quotient of 1 belongs to the last cell.
  const uint64_t cell = (fp::bits(1 + quotient.rough) - fp::bits(1.25)) >> 46;
  const auto& [centre, angle, c] =
      atan_expansions[std::min<uint64_t>(cell, std::size(atan_expansions) - 1)];

  const double t = (quotient.head - centre) + quotient.tail;
  const double z = t * t;
  const double change = (octant.direction * t) * ((c[1] * t + c[0]) + c[2] * z) +
                        ((z * z) * octant.direction) * ((c[4] * t + c[3]) + c[5] * z);
  const auto [sum, error] = fp::fast_two_sum(octant.axis.hi, octant.direction * angle);
  return sum + ((error + octant.axis.lo) + change);
}

// The differences of the exponents below which, q being below 2^(gap + 1), atan q is taken as q,
// for it lies within 2^-57 of q relatively; the offset is lost beside an axis that is not zero;
// and atan q rounds as q does, unless the division was exact.
constexpr int linear_gap = -28;
constexpr int negligible_gap = -54;
constexpr int small_quotient_gap = -60;

VORN_INLINE double atan2_ordinary(double y, double x) {
  const double smaller = fp::from_bits(std::min(fp::magnitude_bits(y), fp::magnitude_bits(x)));
  const double larger = fp::from_bits(std::max(fp::magnitude_bits(y), fp::magnitude_bits(x)));
  const Octant octant = octant_of(y, x, fp::magnitude_bits(y) < fp::magnitude_bits(x));

  const int gap = fp::exponent(smaller) - fp::exponent(larger);
  if (gap < linear_gap) [[unlikely]] {
    if (fp::is_zero(octant.axis.hi))
      return gap < small_quotient_gap ? atan_of_small_quotient(y, x)
                                      : octant.angle((smaller * octant.direction) / larger);
    if (gap < negligible_gap) return octant.axis.hi + octant.axis.lo;
    return octant.angle((smaller * octant.direction) / larger);
  }

  const Quotient quotient = divide(fp::with_exponent(smaller, gap), fp::with_exponent(larger, 0));
  return quotient.rough > 0.25 ? angle_by_table(octant, quotient)
                               : angle_by_polynomial(octant, quotient);
}

VORN_RARE double atan2_abnormal(double y, double x) {
  if (either_is_nan(y, x)) return propagate_nan(y, x);
  if (is_special_point(y, x)) {
    const double angle = rounded_with_sign(eighths_of_turn[special_eighths(y, x)], y);
    return report_if_origin(Error::atan2_zeros, angle, y, x);
  }

  // Beside a large operand, a subnormal one never reaches the division by Newton's method.
  const bool both_small = fp::magnitude_below<0x1p411>(y) && fp::magnitude_below<0x1p411>(x);
  const double scale = both_small ? 0x1p100 : 1;
  return atan2_ordinary(y * scale, x * scale);
}

}  // namespace

VORN_EXPORT double __bwr_atan2(double y, double x) {
  if (fp::is_normal(y) && fp::is_normal(x)) [[likely]]
    return atan2_ordinary(y, x);
  return atan2_abnormal(y, x);
}

}  // namespace vorn::invtrig
