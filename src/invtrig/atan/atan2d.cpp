// atan2 in degrees: atand |y/x|, taken from 180 if x is negative, with the sign of y.
//
// The quotient is formed as a pair. It goes through the table of degrees.h if the exponents of the
// operands are within 5 of each other, and otherwise through the polynomial alone.
#include <vorn/invtrig.h>

#include <algorithm>

#include "invtrig/atan/degrees.h"
#include "invtrig/subnormal.h"

namespace vorn::invtrig::degrees {
namespace {

constexpr double c11 = -0x1.19806131a3d1bp-62;  // the polynomial's further coefficient

// From these differences of the exponents on, a point counts as lying on the y axis, or on the
// negative x axis.
constexpr int vertical_gap = 55;
constexpr int horizontal_gap = -54;
// And from this one down, with x positive, the angle is below half the least subnormal: 180/pi is
// below 2^5.85 and |y/x| below 2^(gap + 1).
constexpr int vanishing_gap = -1083;

// height / width, with a head of 26 bits.
VORN_INLINE Pair divide(double height, double width) {
  const double reciprocal = 1 / width;
  const double head = fp::clear_low_bits<27>(height * reciprocal);
  const auto [width_hi, width_lo] = fp::split_by_clearing<27>(width);
  return {head, reciprocal * ((height - width_hi * head) - width_lo * head)};
}

// 2^120 * atand(height / width), for a quotient below 2^-5, from 2^120 * height.
VORN_INLINE Pair magnified_small_angle(double magnified_height, double width) {
  const Pair q = divide(magnified_height, width);
  if (fp::magnitude_below<0x1p-28>(q.hi)) {
    const auto [sum, error] = fp::fast_two_sum(q.hi, q.lo);
    const auto [head, rest] = fp::split_by_clearing<30>(sum);
    return convert({head, rest + error});
  }
  const double arc = (q.lo + q.hi) * degrees_per_radian * 0x1p-120;
  const auto [hi, lo] = convert(q);
  return {hi, excess(arc, c11) * 0x1p120 + lo};
}

// The angle of (x, y) from its coordinates' magnitudes times a common power of two, the scale.
VORN_INLINE double atan2d_scaled(double y, double x, double scale, int gap) {
  const double width = scale * fp::abs(x);
  const double direction = sign_of(y) * sign_of(x);
  const double axis = fp::copy_sign(180.0 * fp::sign_bit(x), y);

  if (gap > 5) {
    const double t = width / (scale * fp::abs(y));
    const double arc = t * degrees_per_radian;
    const double offset = fp::magnitude_below<0x1p-27>(t) ? arc : arc + excess(arc, c11);
    return fp::copy_sign(90.0, y) - offset * direction;
  }
  if (gap < -5) {
    // Scaled first, a height near the smallest normal number would lose bits as a subnormal
    // before it is magnified, so a small one is magnified first; both orders are exact where
    // neither overflows nor underflows. An angle that underflows to zero keeps the sign of y.
    const double magnitude = fp::abs(y);
    const double magnified_height = fp::magnitude_below<0x1p900>(y) ? (magnitude * 0x1p120) * scale
                                                                    : (scale * magnitude) * 0x1p120;
    const Pair angle = magnified_small_angle(magnified_height, width);
    if (fp::sign_bit(x))
      return fp::copy_sign(axis + (angle.hi + angle.lo) * (direction * 0x1p-120), y);
    // The sign goes on first, so that the one rounding is on the side of the angle.
    return fp::copy_sign(unscaled<120>(times(direction, angle)), y);
  }

  const Pair rough = divide(scale * fp::abs(y), width);
  const auto [q, tail] = fp::fast_two_sum(rough.hi, rough.lo);
  const auto [hi, lo] = times(direction, atand_by_table(breakpoint_of(rough.hi), q, tail));
  const auto [sum, error] = fp::fast_two_sum(axis, hi);
  return sum + (error + lo);
}

// It halves the exponent of x, which keeps 1/x and the tail of a quotient in the normal range.
VORN_INLINE double scale_for(double x) { return fp::pow2(-(fp::exponent(x) >> 1)); }

// The core reaches 45 and 135 only to nearest.
VORN_INLINE double diagonal(double y, double x) {
  return fp::copy_sign(fp::sign_bit(x) ? 135.0 : 45.0, y);
}

VORN_RARE double atan2d_abnormal(double y, double x) {
  if (either_is_nan(y, x)) return propagate_nan(y, x);
  y = as_operand(y);
  x = as_operand(x);
  if (is_special_point(y, x))
    return report_if_origin(Error::atan2d_zeros,
                            fp::copy_sign<double>(45 * special_eighths(y, x), y), y, x);
  if (fp::abs(y) == fp::abs(x)) return diagonal(y, x);

  double scale = scale_for(x);
  if (fp::is_subnormal(x)) {
    if (fp::abs(y) > fp::abs(x) * fp::max_finite<double>) return fp::copy_sign(90.0, y);
  } else {
    scale = scale > 1 ? std::max(scale, 0x1p104) : 1;
  }

  const int gap = fp::exponent(scale * fp::abs(y)) - fp::exponent(scale * fp::abs(x));
  if (gap >= vertical_gap) return fp::copy_sign(90.0, y);
  if (gap <= horizontal_gap && fp::sign_bit(x)) return fp::copy_sign(180.0, y);
  if (gap <= vanishing_gap) return fp::underflow(fp::sign_bit(y));
  return atan2d_scaled(y, x, scale, gap);
}

}  // namespace

VORN_EXPORT double __libm_atan2d_ex(double y, double x) {
  if (!fp::is_normal(y) || !fp::is_normal(x)) [[unlikely]]
    return atan2d_abnormal(y, x);

  const int gap = fp::exponent(y) - fp::exponent(x);
  if (gap >= vertical_gap) return fp::copy_sign(90.0, y);
  if (gap <= horizontal_gap && fp::sign_bit(x)) return fp::copy_sign(180.0, y);
  if (gap <= vanishing_gap) return fp::underflow(fp::sign_bit(y));
  if (fp::abs(y) == fp::abs(x)) [[unlikely]]
    return diagonal(y, x);
  return atan2d_scaled(y, x, scale_for(x), gap);
}

VORN_ALIAS(__bwr_atan2d, __libm_atan2d_ex);
VORN_ALIAS(__libm_atand2_ex, __libm_atan2d_ex);
VORN_ALIAS(__bwr_atand2, __libm_atan2d_ex);

}  // namespace vorn::invtrig::degrees
