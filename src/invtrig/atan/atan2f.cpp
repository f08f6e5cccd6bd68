// atan2 in float, by two methods.
//
// One works in double and has no table: it measures the angle from the nearest axis or diagonal.
// The other stays in float, and reduces by the midpoint b of the cell that holds y/x:
// atan(y/x) = atan b + atan((y - bx) / (x + by)).
#include <vorn/invtrig.h>

#include "invtrig/atan/avx.h"
#include "invtrig/atan/series.h"
#include "invtrig/atan/small_quotient.h"

namespace vorn::invtrig {
namespace {

// In double.

// atan t - t, for |t| <= 1/2.
VORN_INLINE double excess_beside_axis(double t) {
  constexpr double c[] = {-0x1.555555552abffp-2, 0x1.999998eac5238p-3,  -0x1.24920e2eb2ecep-3,
                          0x1.c70d3a367efd7p-4,  -0x1.73640306ebb4bp-4, 0x1.32474713e98d0p-4,
                          -0x1.c6c7395b6793bp-5, 0x1.a8eb6a1fbc9d9p-6};
  return t * series_in_halves(t * t, c);
}

// For 1/2 <= |y/x| <= 2.
VORN_INLINE double angle_beside_diagonal(double y, double x) {
  const double height = fp::abs(y);
  const double width = fp::abs(x);
  const double side = minus_one_if(fp::high_word(height) < fp::high_word(width));
  const double offset = side * atan_near_diagonal(side * (height - width) / (height + width));
  const double diagonal = fp::sign_bit(x) ? -eighths_of_turn[3].hi : eighths_of_turn[1].hi;
  return fp::copy_sign(diagonal + offset, y);
}

// For finite operands that are not zero.
VORN_INLINE double atan2_in_double(double y, double x) {
  constexpr int binade = 1 << 20;  // in the high word of a double
  const auto gap = static_cast<int32_t>(fp::top_of_magnitude(y) - fp::top_of_magnitude(x));
  if (gap > binade) {
    const double t = x / y;
    const double linear = fp::copy_sign(half_pi<double>.hi, y) - t;
    return gap > 32 * binade ? linear : linear - excess_beside_axis(t);
  }
  if (gap >= -binade) return angle_beside_diagonal(y, x);

  const double t = y / x;
  if (fp::sign_bit(x)) {
    const double angle = gap < -32 * binade ? t : t + excess_beside_axis(t);
    return angle + fp::copy_sign(pi<double>.hi, y);
  }
  if (fp::magnitude_below<0x1p-126>(t)) fp::raise_underflow<float>();
  return gap < -32 * binade ? atan_of_float_quotient(t, y, x) : t + excess_beside_axis(t);
}

VORN_RARE float angle_from_double_rare(float y, float x) {
  if (either_is_nan(y, x)) return propagate_nan(x, y);
  const int eighths = special_eighths(y, x);
  const fp::Pair<double> angle = {eighths_of_turn[eighths].hi, eighths == 0 ? 0 : 0x1p-1000};
  const auto rounded = static_cast<float>(rounded_with_sign<double>(angle, sign_of(y)));
  return report_if_origin(Error::atan2_zeros, rounded, y, x);
}

// In float.

// Inside it a quotient of the operands, even through a reciprocal estimate, is a normal float:
// one that fell below would raise underflow where the angle is about pi.
VORN_INLINE bool in_window(float y, float x) {
  return fp::magnitude_in<0x1p-62f, 0x1p63f>(y) && fp::magnitude_in<0x1p-62f, 0x1p63f>(x);
}

// For a quotient q = y/x that lies outside the table.
VORN_INLINE float angle_beside_axis(float y, float x, float q) {
  if (!fp::magnitude_below<0x1p64f>(q)) return rounded_with_sign(half_pi_from_below, y);
  if (!fp::magnitude_below<32.0f>(q)) {
    const double t = double{x} / -y;
    const double linear = t + fp::copy_sign<double>(half_pi<double>.hi, y);
    return static_cast<float>((t * t) * (-0x1.5555555555555p-2 * t) + linear);
  }

  const fp::Pair<float> axis = horizontal_angle(y, x, pi_from_below);
  if (fp::magnitude_below<0x1p-14f>(q)) {
    if (!fp::sign_bit(x) && fp::magnitude_below<0x1p-28f>(q) && is_exact_quotient(q, y, x))
      return inside_by_a_hair(q);
    return (q + axis.lo) + axis.hi;
  }
  const auto q_lo = static_cast<float>(double{y} / x - q);
  return ((atan_quintic_term(q) + ((atan_cubic_term(q) + axis.lo) + q_lo)) + q) + axis.hi;
}

VORN_INLINE float atan2_in_float(float y, float x, float q) {
  if (!fp::magnitude_in<0x1p-5f, 32.0f>(q)) [[unlikely]]
    return angle_beside_axis(y, x, q);

  const float b = Sixteenths<float>::midpoint(q);
  const auto [x_hi, x_lo] = fp::split_by_clearing<18>(x);
  const float t = ((y - x_hi * b) - x_lo * b) / (x + b * y);

  const auto axis = horizontal_angle(y, x, pi_from_below);
  const auto step = times(sign_of(q), atanf_of_midpoints[0][Sixteenths<float>::index(q)]);
  const auto [base, base_error] = fp::fast_two_sum(axis.hi, step.hi);
  const auto [sum, error] = fp::fast_two_sum(base, t);
  return (error + (atan_excess(t) + ((step.lo + axis.lo) + base_error))) + sum;
}

VORN_RARE float atan2_rare(float y, float x) {
  if (either_is_nan(y, x)) return propagate_nan(y, x);
  if (is_special_point(y, x)) {
    const int eighths = special_eighths(y, x);
    const float angle = eighths == 0 ? fp::copy_sign(0.0f, y)
                                     : rounded_with_sign(half_pi_from_below, y) * (0.5f * eighths);
    return report_if_origin(Error::atan2_zeros, angle, y, x);
  }

  const double q = double{y} / x;
  if (!fp::magnitude_below<0x1p64>(q)) return rounded_with_sign(half_pi_from_below, y);
  if (fp::magnitude_below<0x1p-64>(q)) {
    return fp::sign_bit(x) ? rounded_with_sign(pi_from_below, y)
                           : static_cast<float>(atan_of_float_quotient(q, y, x));
  }
  const float scale = fp::magnitude_below<0x1p-94f>(x) ? 0x1p32f
                      : fp::abs(x) > 0x1p64f           ? 0x1p-32f
                                                       : 1;
  return atan2_in_float(y * scale, x * scale, static_cast<float>(q));
}

}  // namespace

VORN_EXPORT float __libm_atan2f_ex(float y, float x) {
  if (is_special_point(y, x)) [[unlikely]]
    return angle_from_double_rare(y, x);
  return static_cast<float>(atan2_in_double(y, x));
}

VORN_ALIAS(__bwr_atan2f, __libm_atan2f_ex);

VORN_EXPORT float __libm_atan2f_e7(float y, float x) {
  return in_window(y, x) ? atan2_in_float(y, x, y / x) : atan2_rare(y, x);
}

VORN_EXPORT VORN_AVX float __libm_atan2f_l9(float y, float x) {
  return in_window(y, x) ? avx::atan2<MulAdd::fused>(y, x) : __libm_atan2f_e7(y, x);
}

VORN_EXPORT VORN_AVX float __libm_atan2f_z0(float y, float x) {
  return in_window(y, x) ? avx::atan2<MulAdd::separate>(y, x) : __libm_atan2f_e7(y, x);
}

}  // namespace vorn::invtrig
