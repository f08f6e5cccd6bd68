// atan2(y, x) in binary128, in radians and in degrees.
//
// The lesser coordinate over the greater gives an angle of the first octant, which is reflected
// into place. Only the difference of the exponents takes part, so nothing overflows or underflows.
#include <vorn/quad_trig.h>

#include "invtrig/kernels.h"
#include "kolrt.h"
#include "quad/trig/inverse/reduction.h"
#include "quad/trig/inverse/results.h"

namespace vorn::quad::inverse {
namespace {

// Where the exponents lie further apart than this, the point is within 2^-115 radians of an axis.
constexpr int widest_gap = 115;

// Where a coordinate is zero, infinite or a NaN.
template <Unit unit>
VORN_RARE Quad atan2_rare(Rounding direction, Quad y, Quad x) {
  if (invtrig::either_is_nan(y, x)) return larger_nan(x, y);

  constexpr Error error = unit == Unit::radians ? Error::atan2_zeros : Error::atan2d_zeros;
  const Quad angle = exactly<unit>(invtrig::special_eighths(y, x), fp::sign_bit(y), direction);
  return invtrig::report_if_origin(error, angle, x, y);
}

// What y/x is, for finite non-zero y and x with |y/x| < 1, when the odd part of x divides that of
// y: the odd quotient then has no more bits than y, and its lowest bit decides.
enum class Quotient : uint8_t { inexact, exact, midpoint };

// Newton's steps that take the inverse of an odd word modulo 2^128 from the 3 bits that the word
// itself is right to, each step doubling them.
constexpr int inverse_steps = 6;

// Whether the odd n divides m, with no division: t = m / n modulo 2^128, by n's inverse. It is the
// quotient where t n does not wrap, and where n divides m it has no more bits than m. t is odd, and
// so neither word is zero.
VORN_INLINE bool divides(uint128_t n, uint128_t m) {
  uint128_t inverse = n;
  for (int i = 0; i < inverse_steps; ++i) inverse *= 2 - n * inverse;
  return leading_zeros(m * inverse) + leading_zeros(n) >= 128;
}

VORN_INLINE Quotient classify_quotient(Quad y, Quad x) {
  const auto [rise, rise_place] = odd_multiple(y);
  const auto [run, run_place] = odd_multiple(x);
  constexpr int lowest_place = Format::min_subnormal_exponent;
  const int place = rise_place - run_place;
  if (place < lowest_place - 1 || !divides(run, rise)) return Quotient::inexact;
  return place < lowest_place ? Quotient::midpoint : Quotient::exact;
}

// y/x rounded once in the caller's direction, with its flags: the runtime's division rounds as the
// SSE unit does, which the frame has set to nearest.
VORN_INLINE Quad divided(Rounding direction, Quad y, Quad x) {
  const uint32_t word = fp::mxcsr::read();
  fp::mxcsr::write(word | static_cast<uint32_t>(direction) << fp::mxcsr::rounding_shift);
  Quad quotient;
  __divq(&quotient, &y, &x);
  fp::mxcsr::write(fp::mxcsr::read() & ~fp::mxcsr::rounding_field);
  return quotient;
}

// Beside the positive x axis the angle is the quotient q less a third of its cube, which may
// underflow. In radians q^3/3 is below 2^-230 of q, while a quotient of two binary128 numbers that
// is neither a number of the format nor a midpoint lies at least 2^-228 of itself from every one,
// in the subnormals too: the angle then rounds as q does. An exact q, or a subnormal midpoint, is
// decided by the cube's side. In degrees the angle is never exact, and the slope in units rounds
// once.
template <Unit unit>
[[gnu::noinline]] Quad atan2_beside_axis(Rounding direction, Quad y, Quad x) {
  const bool negative = fp::sign_bit(y);
  const bool leftward = fp::sign_bit(x);
  if (fp::magnitude_bits(y) > fp::magnitude_bits(x))
    return nearly<unit>(quarter_turn, leftward ? Side::beyond : Side::short_of, negative,
                        direction);
  if (leftward) return nearly<unit>(half_turn, Side::short_of, negative, direction);

  const Quotient quotient = unit == Unit::radians ? classify_quotient(y, x) : Quotient::inexact;
  if (unit == Unit::radians && quotient == Quotient::inexact) return divided(direction, y, x);

  const fp::Scaled<Pair> rise = split_normalised(y);
  const fp::Scaled<Pair> run = split_normalised(x);
  const Pair slope = pair::mul(rise.value, pair::rcp(run.value));
  const int exponent = rise.exponent - run.exponent;
  Quad result;
  if (quotient == Quotient::exact) [[unlikely]] {
    result = nudge_toward_zero(to_quad(slope, Rounding::nearest, negative, exponent), direction);
  } else if (quotient == Quotient::midpoint) [[unlikely]] {
    // The slope lies within far less than half a unit of the midpoint, so truncating it gives the
    // neighbour below.
    const Quad below = to_quad(slope, Rounding::toward_zero, negative, exponent);
    result = from_magnitude(negative, fp::magnitude_bits(below) + leads_away(direction, negative));
  } else {
    result = to_quad(in_unit<unit>(slope), direction, negative, exponent);
  }
  signal_inexact(result);
  return result;
}

template <Unit unit>
Quad atan2q(Rounding direction, Quad y, Quad x) {
  if (!fp::is_normal(y) || !fp::is_normal(x)) [[unlikely]] {
    signal_if_subnormal(y, x);
    if (invtrig::is_special_point(y, x)) return atan2_rare<unit>(direction, y, x);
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
