// atan2(y, x) is atan |y/x|, taken from pi if x is negative, with the sign of y, and
//
//   atan |y/x| = atan b + atan((|y| - b|x|) / (|x| + b|y|)),
//
// where b is an estimate of the quotient rounded to 5 bits. So there is only one division, and
// b|x| is exact once x has been split.
#include <vorn/invtrig.h>

#include "invtrig/atan/avx.h"
#include "invtrig/atan/series.h"
#include "invtrig/atan/small_quotient.h"

namespace vorn::invtrig {
namespace {

// For |y/x| beyond 2^64 or below 2^-63.
double atan2_on_axis(double y, double x) {
  if (fp::biased_exponent(y) > fp::biased_exponent(x)) return fp::copy_sign(half_pi<double>.hi, y);
  return fp::sign_bit(x) ? fp::copy_sign(pi<double>.hi, y) : atan_of_small_quotient(y, x);
}

// For an x whose reciprocal is a normal float, and a y of like size.
VORN_INLINE double atan2_moderate(double y, double x) {
  const double height = fp::abs(y);
  const double width = fp::abs(x);
  const float reciprocal =
      fp::reciprocal_estimate(static_cast<float>(fp::clear_low_bits<29>(width)));
  const double b = fp::abs(Sixteenths<double>::nearest_edge(y * reciprocal));
  if (!fp::magnitude_in<0x1p-64, 0x1p65>(b)) [[unlikely]]
    return atan2_on_axis(y, x);

  const double sign = sign_of(y) * sign_of(x);
  const fp::Pair<double> axis = horizontal_angle(y, x, pi<double>);
  const auto from_axis = [&](const fp::Pair<double>& angle, double t) {
    return add_atan({sign * angle.hi + axis.hi, sign * angle.lo + axis.lo}, sign * t);
  };
  if (b > 32) return from_axis(half_pi<double>, -width / height);

  const auto [width_hi, width_lo] = fp::split_by_clearing<16>(width);
  const double residual = (height - width_hi * b) - width_lo * b;
  if (b >= 0x1p-5) [[likely]]
    return from_axis(atan_of_edges[Sixteenths<double>::index(b)], residual / (height * b + width));

  // The polynomial takes a small quotient as it is. Its linear term is b + residual/|x|.
  const double inverse = 1 / width;
  const double excess = atan_excess(sign * height * inverse);
  const double rest = axis.lo + sign * residual * inverse;
  return fp::sign_bit(x) ? axis.hi + (excess + (rest + sign * b)) : sign * b + (excess + rest);
}

// x, made normal if it is subnormal, and the exponent that it had.
fp::Scaled<double> lift(double x) {
  if (fp::biased_exponent(x) != 0) return {x, fp::exponent(x)};
  const double scaled = x * 0x1p55;
  return {scaled, fp::exponent(scaled) - 55};
}

VORN_RARE double atan2_rare(double y, double x) {
  if (either_is_nan(y, x)) return propagate_nan(y, x);

  const auto [lifted_y, y_exponent] = lift(y);
  const auto [lifted_x, x_exponent] = lift(x);
  if (is_special_point(lifted_y, lifted_x)) {
    const double angle = rounded_with_sign(eighths_of_turn[special_eighths(lifted_y, lifted_x)], y);
    const bool is_origin = fp::is_zero(lifted_y) && fp::is_zero(lifted_x);
    return is_origin ? report(Error::atan2_zeros, angle, y, x) : angle;
  }

  const int gap = y_exponent - x_exponent;
  if (gap < -64 || gap > 64) return atan2_on_axis(y, x);
  return atan2_moderate(fp::with_exponent(lifted_y, gap), fp::with_exponent(lifted_x, 0));
}

template <MulAdd mode>
VORN_INLINE double atan2_windowed(double y, double x) {
  if (fp::magnitude_in<0x1p-124, 0x1p124>(y) && fp::magnitude_in<0x1p-124, 0x1p124>(x)) [[likely]]
    return avx::atan2<mode>(y, x);
  return __libm_atan2_ex(y, x);
}

}  // namespace

VORN_EXPORT double __libm_atan2_ex(double y, double x) {
  if (fp::magnitude_in<0x1p-120, 0x1p121>(y) && fp::magnitude_in<0x1p-120, 0x1p121>(x)) [[likely]]
    return atan2_moderate(y, x);
  return atan2_rare(y, x);
}

VORN_EXPORT VORN_AVX double __libm_atan2_l9(double y, double x) {
  return atan2_windowed<MulAdd::fused>(y, x);
}

VORN_EXPORT VORN_AVX double __libm_atan2_z0(double y, double x) {
  return atan2_windowed<MulAdd::separate>(y, x);
}

}  // namespace vorn::invtrig
