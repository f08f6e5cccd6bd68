// atan2 in degrees, in long double and rounded to nearest, but for an angle that may underflow: by
// the table of extended.h, and for a point within about 2^-12 of an axis by the series alone.
#include <vorn/invtrig.h>

#include "invtrig/atan/extended.h"
#include "invtrig/subnormal.h"

namespace vorn::invtrig::extended {
namespace {

// (y/x) * 180/pi for 1 <= y, x < 2, with a head of 44 bits.
Pair significands_in_degrees(long double y, long double x) {
  const auto split = [](long double v) {
    const long double multiple = 0x1.8p32 * v;
    const long double hi = multiple - (multiple - v);
    return Pair{hi, v - hi};
  };

  const long double inverse = 1 / x;
  const auto [x_hi, x_lo] = split(x);
  const auto [inverse_hi, inverse_lo] = split(inverse);
  const long double defect = (1 - x_hi * inverse_hi) - (x_lo * inverse + x_hi * inverse_lo);
  const Pair factor = Degrees::convert({inverse_hi, inverse_lo + defect * inverse}, inverse);

  const auto [y_hi, y_lo] = split(y);
  const auto [factor_hi, factor_rest] = split(factor.hi);
  const auto [sum, error] =
      fp::fast_two_sum(y_hi * factor_hi, y_lo * factor_hi + y * (factor_rest + factor.lo));
  const auto [head, rest] = fp::split<20>(sum);
  return {head, error + rest};
}

// A finite number that is not zero, made normal, and its exponent.
VORN_INLINE fp::Scaled<long double> lift(long double x) {
  if (fp::biased_exponent(x) != 0) return {x, fp::exponent(x)};
  const long double scaled = x * 0x1p64L;
  return {scaled, fp::exponent(scaled) - 64};
}

// (y/x) * 180/pi as an angle and its power of two, for positive operands whose quotient may
// underflow.
fp::Scaled<Pair> degrees_of_tiny_quotient(long double y, long double x) {
  const auto [height, height_exponent] = lift(y);
  const auto [width, width_exponent] = lift(x);
  return {significands_in_degrees(fp::with_exponent(height, 0), fp::with_exponent(width, 0)),
          height_exponent - width_exponent};
}

// Whether |y| lies so far below x that the table and the series are not needed.
VORN_INLINE bool is_far_below(const long double& y, const long double& x) {
  if (fp::biased_exponent(x) - fp::biased_exponent(y) > widest_series_gap) return true;
  return fp::biased_exponent(y) == 0 && lift(x).exponent - lift(y).exponent > widest_series_gap;
}

// The one rounding of unscaled, from 2^magnification times the angle, and to nearest.
constexpr int magnification = 16382;
constexpr auto unscaled_to_nearest =
    fp::run_in<fp::Mode::x87_nearest, unscaled<magnification, long double>, fp::Probe::inexact,
               Pair>;

// The angle of two significands lies in [2^4, 2^7). From this exponent on it is normal, and below
// the other it lies under half the least subnormal.
constexpr int normal_exponent = fp::Format<long double>::min_exponent - 4;
constexpr int vanishing_exponent = fp::Format<long double>::min_subnormal_exponent - 7;

// atan2d(y, x) for x > 0 and |y| so much smaller that the angle may underflow. It is formed to
// nearest, as every other angle, and rounded once with its sign: to nearest where it is normal,
// and otherwise in the caller's direction, toward the zero or the subnormal beyond which it lies.
VORN_RARE long double angle_far_below(long double y, long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(angle_far_below, y, x);
  const auto [angle, exponent] =
      fp::run_in<fp::Mode::x87_nearest, degrees_of_tiny_quotient>(fp::abs(y), x);
  if (exponent < vanishing_exponent) return fp::underflow<long double>(fp::sign_bit(y));
  const Pair magnified = times(sign_of(y) * fp::pow2<long double>(exponent + magnification), angle);
  if (exponent >= normal_exponent) return unscaled_to_nearest(magnified);
  return unscaled<magnification, long double>(magnified);
}

// atand(y/x) for positive operands, where the quotient is the leading term and needs a tail.
long double small_quotient_in_degrees(long double y, long double x) {
  const Pair product = Degrees::convert(split_32(y), y);
  const auto [head, rest] = split_32(product.hi);
  const long double tail = product.lo + rest;
  const Reciprocal r = reciprocal<split_32>(split_32(x), x);
  return ((tail * r.hi + r.lo * (tail + head)) + excess<Degrees>(y / x)) + head * r.hi;
}

[[gnu::noinline]] long double close_to_axis(double sign, long double smaller, long double larger,
                                            Octant octant, int gap) {
  if (gap > widest_series_gap) {
    if (octant.axis == 0) return angle_far_below(sign * smaller, larger);
    return just_short_of(Degrees::angles[octant.axis].hi, sign);
  }
  if (octant.axis == 0) return sign * small_quotient_in_degrees(smaller, larger);

  const long double q = smaller / larger;
  const Pair offset = Degrees::angle(split_32(q), q, excess<Degrees>(q));
  const auto [hi, lo] = angle_beside_axis<Degrees>(octant, offset.hi + offset.lo);
  return sign * (lo + hi);
}

VORN_RARE long double atan2dl_rare(long double y, long double x) {
  const long double scale = common_scale(y, x);
  return atan2<Degrees, close_to_axis>(y * scale, x * scale);
}

}  // namespace

VORN_EXPORT long double __libm_atan2dl_ex(long double y, long double x) {
  // The x87 takes an operand that it rejects for a NaN, but the exact steps on the bits below would
  // not.
  if (is_special_point(y, x)) [[unlikely]] {
    if (either_is_nan(y, x) || fp::is_invalid_operand(y) || fp::is_invalid_operand(x))
      return propagate_nan(x, y);
    const long double angle = sign_of(y) * (45 * special_eighths(y, x));
    return report_if_origin(Error::atan2d_zeros, angle, x, y);
  }
  if (fp::is_invalid_operand(y) || fp::is_invalid_operand(x)) [[unlikely]]
    return propagate_nan(x, y);
  if (fp::magnitude_bits(y) == fp::magnitude_bits(x)) [[unlikely]]
    return sign_of(y) * (fp::sign_bit(x) ? 135 : 45);

  // An angle that may underflow is rounded in the caller's direction, so it is taken apart
  // before that is set aside.
  constexpr fp::Mode mode = fp::Mode::extended | fp::Mode::x87_nearest;
  if (!fp::holds<mode>()) [[unlikely]] {
    if (!fp::sign_bit(x) && is_far_below(y, x)) return angle_far_below(y, x);
    return fp::call_in<mode>(__libm_atan2dl_ex, y, x);
  }
  if (is_moderate(y) && is_moderate(x)) [[likely]]
    return atan2<Degrees, close_to_axis>(y, x);
  return atan2dl_rare(y, x);
}

VORN_ALIAS(__libm_atand2l_ex, __libm_atan2dl_ex);

}  // namespace vorn::invtrig::extended
