// atan2(y, x)/pi, by the methods of half_turns.h. The fast one serves moderate operands whose
// reduced quotient is positive and moderate too; the complete one all others.
#include <vorn/invtrig.h>

#include <algorithm>

#include "invtrig/atan/half_turns.h"
#include "invtrig/subnormal.h"

namespace vorn::invtrig::half_turns {
namespace {

// height / (pi * width), for a quotient below 2^-53, which may underflow. It is formed 2^82 times
// too large, or twice that for a height whose parts would underflow or a quotient below 2^-900,
// whose lowest products, as small as 2^-160 of it, would fall below the normal numbers beside a
// normal angle, and rounded once at the end. The height keeps its sign, so that each rounding is on
// the side of it.
template <MulAdd mode>
VORN_INLINE double tiny_angle(double height, double width) {
  constexpr int magnification = 82;
  constexpr double gain = fp::pow2<double>(magnification);
  const Pair inverse = times(gain, reciprocal(split(width)));
  const auto in_half_turns_of = [&](double numerator) {
    return in_half_turns<mode>(split(multiply<mode>(split(numerator), inverse)));
  };
  if (fp::magnitude_below<0x1p-969>(height) || fp::exponent(height) - fp::exponent(width) < -900)
    return unscaled<2 * magnification>(in_half_turns_of(height * gain));
  return unscaled<magnification>(in_half_turns_of(height));
}

// From this gap of the exponents down, |y/x| / pi is below half the least subnormal.
constexpr int vanishing_gap = -1077;

// atan2pi(y, x), for finite operands that are not zero. The angles beside 0 and 1/2 take the sign
// of y before their last rounding, so that it rounds to their side of those.
template <MulAdd mode>
VORN_INLINE double signed_angle(double y, double x) {
  if (fp::abs(y) == fp::abs(x)) return fp::copy_sign(fp::sign_bit(x) ? 0.75 : 0.25, y);
  // Beside the negative x axis the angle is 1 less a hair, and beside the y axis 1/2 less a hair on
  // the side of the quotient, which only the directions toward it see. Before the scaling, which
  // could make the smaller operand underflow, the gaps are those of the encodings: a subnormal
  // counts as 2^-1022, so that the gap claims no more than that of the numbers.
  const auto one_less_a_hair = [&] { return fp::copy_sign(1.0, y) - fp::copy_sign(hair, y); };
  const auto half_less_a_hair = [&] {
    return fp::copy_sign(0.5, y) - hair * (sign_of(x) * sign_of(y));
  };
  const int rough_gap = fp::exponent(y) - fp::exponent(x);
  if (rough_gap <= -linear_gap && fp::sign_bit(x)) return one_less_a_hair();
  if (rough_gap <= vanishing_gap) return fp::underflow<double>(fp::sign_bit(y));
  if (rough_gap >= negligible_gap) return half_less_a_hair();
  const double larger = std::max(fp::abs(y), fp::abs(x));
  if (!fp::magnitude_in<0x1p-896, 0x1p897>(larger)) [[unlikely]] {
    const double scale = larger > 1 ? 0x1p-128 : 0x1p128;
    y *= scale;
    x *= scale;
  }

  const int gap = fp::exponent(y) - fp::exponent(x);
  if (gap <= -linear_gap) return fp::sign_bit(x) ? one_less_a_hair() : tiny_angle<mode>(y, x);
  if (gap >= negligible_gap) return half_less_a_hair();
  // 1/2 - x / (pi |y|), where the quotient is below 2^-53.
  if (gap >= linear_gap) return fp::copy_sign(0.5, y) - (x / y) * inverse_pi;
  return fp::copy_sign(from_radians<mode>(split(angle_in_radians<mode>(y, x))), y);
}

template <MulAdd mode>
VORN_INLINE double atan2pi_complete(double raw_y, double raw_x) {
  const double y = fp::times_one(raw_y);
  const double x = fp::times_one(raw_x);
  if (!is_special_point(y, x)) [[likely]]
    return signed_angle<mode>(y, x);

  if (either_is_nan(y, x)) return propagate_nan(y, x);
  const double angle = fp::copy_sign(0.25 * special_eighths(y, x), y);
  return fp::is_zero(y) && fp::is_zero(x) ? report(Error::atan2pi_zeros, angle, raw_y, raw_x)
                                          : angle;
}

VORN_INLINE bool is_moderate(double x) { return fp::positive_in<0x1p-906, 0x1p961>(x); }

// Whether the operands' exponents are so close that the fast method's powers of the reduced
// quotient cannot underflow, even where its result would not be used.
VORN_INLINE bool is_moderate_gap(double y, double x) {
  constexpr uint64_t binades = uint64_t{250} << fp::Format<double>::exponent_shift;
  return fp::magnitude_bits(y) - fp::magnitude_bits(x) + binades <= 2 * binades;
}

// The diagonals are exact, and the fast method would raise inexact on its way to them.
template <auto fast_angle, MulAdd mode>
VORN_INLINE double atan2pi_by(double y, double x) {
  if (is_moderate(fp::abs(y)) && is_moderate(fp::abs(x)) && fp::abs(y) != fp::abs(x) &&
      is_moderate_gap(y, x)) [[likely]] {
    const auto [angle, quotient] = fast_angle(fp::abs(y), fp::abs(x));
    fp::evaluate(angle);  // its flags stand even if it is not used
    if (is_moderate(quotient)) return in_quadrant(angle, y, x);
  }
  return atan2pi_complete<mode>(y, x);
}

}  // namespace

VORN_EXPORT double __libm_atan2pi_ex(double y, double x) {
  return atan2pi_by<fast_angle_sse2<Seed::estimate>, MulAdd::separate>(y, x);
}

VORN_EXPORT double __bwr_atan2pi(double y, double x) {
  return atan2pi_by<fast_angle_sse2<Seed::division>, MulAdd::separate>(y, x);
}

VORN_EXPORT VORN_AVX double __libm_atan2pi_l9(double y, double x) {
  return atan2pi_by<fast_angle_avx, MulAdd::fused>(y, x);
}

}  // namespace vorn::invtrig::half_turns
