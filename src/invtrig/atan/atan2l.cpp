// atan2 in long double: by the table of extended.h, and for a point within about 2^-12 of an axis
// by the series alone.
#include <vorn/invtrig.h>

#include "invtrig/atan/extended.h"
#include "invtrig/atan/small_quotient.h"

namespace vorn::invtrig::extended {
namespace {

[[gnu::noinline]] long double close_to_axis(double sign, long double smaller, long double larger,
                                            Octant octant, int gap) {
  if (gap > widest_series_gap) {
    if (octant.axis == 0) return atan_of_small_quotient(sign * smaller, larger);
    return just_short_of(
        octant.axis == right_angle_row ? half_pi<long double>.hi : pi<long double>.hi, sign);
  }

  const long double q = smaller / larger;
  if (octant.axis != 0) {
    // Within a last place or so of pi/2 or pi, the angle rounds with its sign, so that it stays on
    // its side of them.
    const auto [hi, lo] = angle_beside_axis<Radians>(octant, q + excess<Radians>(q));
    return sign * lo + sign * hi;
  }

  // Here the quotient is the result's leading term, and needs a tail.
  const Reciprocal r = reciprocal<split_32>(split_32(larger), larger);
  const auto [smaller_hi, smaller_lo] = split_32(smaller);
  const long double tail = smaller * r.lo + smaller_lo * r.hi;
  return sign * ((tail + excess<Radians>(q)) + smaller_hi * r.hi);
}

VORN_RARE long double atan2l_rare(long double y, long double x) {
  // The x87 takes an operand that it rejects for a NaN, but the tests on the bits below would not.
  if (either_is_nan(y, x) || fp::is_invalid_operand(y) || fp::is_invalid_operand(x))
    return propagate_nan(x, y);
  if (is_special_point(y, x)) {
    const int eighths = special_eighths(y, x);
    const long double angle = eighths == 0
                                  ? fp::copy_sign(0.0L, y)
                                  : just_short_of(extended_eighths_of_turn[eighths].hi, sign_of(y));
    return report_if_origin(Error::atan2_zeros, angle, x, y);
  }

  const long double scale = common_scale(y, x);
  return atan2<Radians, close_to_axis>(y * scale, x * scale);
}

}  // namespace

VORN_EXPORT long double __libm_atan2l_ex(long double y, long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_atan2l_ex, y, x);
  // Among moderate numbers only an unnormal lacks the stored leading bit.
  constexpr auto leading = fp::Format<long double>::stored_leading_bit;
  if (is_moderate(y) && is_moderate(x) && (fp::bits(y) & fp::bits(x) & leading) != 0) [[likely]]
    return atan2<Radians, close_to_axis>(y, x);
  return atan2l_rare(y, x);
}

}  // namespace vorn::invtrig::extended
