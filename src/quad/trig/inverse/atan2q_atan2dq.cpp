// atan2(y, x) in binary128, in radians and in degrees.
//
// The lesser coordinate over the greater gives an angle of the first octant, which is reflected
// into place. Only the difference of the exponents takes part, so nothing overflows or underflows.
#include <vorn/quad_trig.h>

#include "invtrig/kernels.h"
#include "quad/trig/inverse/reduction.h"
#include "quad/trig/inverse/results.h"

namespace vorn::quad::inverse {
namespace {

// Where the exponents lie further apart than this, the point is within 2^-115 radians of an axis.
constexpr int widest_gap = 115;

// Where a coordinate is zero, infinite or a NaN.
template <Unit unit>
VORN_RARE Quad atan2_special(Rounding direction, Quad y, Quad x) {
  if (invtrig::either_is_nan(y, x)) return larger_nan(x, y);

  constexpr Error error = unit == Unit::radians ? Error::atan2_zeros : Error::atan2d_zeros;
  const Quad angle = exactly<unit>(invtrig::special_eighths(y, x), fp::sign_bit(y), direction);
  return invtrig::report_if_origin(error, angle, x, y);
}

// Beside the positive x axis the angle is the plain quotient, which may underflow.
template <Unit unit>
[[gnu::noinline]] Quad atan2_beside_axis(Rounding direction, Quad y, Quad x) {
  const bool negative = fp::sign_bit(y);
  const bool leftward = fp::sign_bit(x);
  if (fp::magnitude_bits(y) > fp::magnitude_bits(x))
    return nearly<unit>(quarter_turn, leftward ? Side::beyond : Side::short_of, negative,
                        direction);
  if (leftward) return nearly<unit>(half_turn, Side::short_of, negative, direction);

  const fp::Scaled<Pair> rise = split_normalised(y);
  const fp::Scaled<Pair> run = split_normalised(x);
  const Pair slope = pair::mul(rise.value, pair::rcp(run.value));
  const Quad result =
      to_quad(in_unit<unit>(slope), direction, negative, rise.exponent - run.exponent);
  signal_inexact(result);
  return result;
}

template <Unit unit>
Quad atan2q(Rounding direction, Quad y, Quad x) {
  if (!fp::is_normal(y) || !fp::is_normal(x)) [[unlikely]] {
    signal_if_subnormal(y, x);
    if (invtrig::is_special_point(y, x)) return atan2_special<unit>(direction, y, x);
  }

  const bool negative = fp::sign_bit(y);
  const bool leftward = fp::sign_bit(x);
  if (unit == Unit::degrees && fp::magnitude_bits(y) == fp::magnitude_bits(x)) [[unlikely]]
    return exactly<unit>(leftward ? three_eighths_turn : eighth_turn, negative, direction);

  // The octant is too hard to predict for a branch.
  const bool steep = fp::magnitude_bits(y) >= fp::magnitude_bits(x);
  const Quad coordinates[] = {x, y};
  const fp::Scaled<Pair> greater = split_normalised(coordinates[steep]);
  const fp::Scaled<Pair> lesser = split_normalised(coordinates[!steep]);
  const int gap = greater.exponent - lesser.exponent;
  if (gap > widest_gap) [[unlikely]]
    return atan2_beside_axis<unit>(direction, y, x);

  const Reduced in_octant = reduce_ratio(pair::scale(lesser.value, fp::pow2(-gap)), greater.value);
  const Reduced in_quadrant = reflected_if(steep, right_angle_node, in_octant);
  const Reduced angle = reflected_if(leftward, straight_angle_node, in_quadrant);
  return to_quad(in_unit<unit>(radians_of(angle)), direction, negative);
}

}  // namespace

VORN_EXPORT Quad __libm___atan2q_ex(Quad y, Quad x) {
  return in_frame<atan2q<Unit::radians>>(y, x);
}
VORN_ALIAS(__libm___atan2q_e7, __libm___atan2q_ex);

VORN_EXPORT Quad __internal_atan2dq(Quad y, Quad x) {
  return in_frame<atan2q<Unit::degrees>>(y, x);
}
VORN_ALIAS(__libm___atan2dq_ex, __internal_atan2dq);
VORN_ALIAS(__libm___atan2dq_e7, __internal_atan2dq);
VORN_ALIAS(__libm___atand2q_ex, __internal_atan2dq);
VORN_ALIAS(__libm___atand2q_e7, __internal_atan2dq);

}  // namespace vorn::quad::inverse
