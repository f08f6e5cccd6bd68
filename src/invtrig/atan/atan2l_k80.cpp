// atan2 of extended pairs with exponents of their own, by the method of extended.h. The operands
// are brought into [1, 2), so that only the difference of their exponents matters.
#include "invtrig/atan/extended.h"
#include "invtrig/atan/kernels.h"

namespace vorn::invtrig::extended {
namespace {

// The angle of an axis or a diagonal, with inexact unless it is zero.
libm_k80_scaled exact_direction(int eighths, double sign) {
  if (eighths == 0) return {sign * 0.0L, 0, 0};
  const auto& [hi, lo] = extended_eighths_of_turn[eighths];
  return {sign * hi, just_short_of(lo, sign), 0};
}

// A finite head without significand bits is zero, whatever its exponent.
long double head_of(const libm_k80_scaled& value) {
  const bool is_empty = fp::is_finite(value.hi) && fp::fields(value.hi).significand == 0;
  return is_empty ? sign_of(value.hi) * 0.0L : value.hi;
}

libm_k80_scaled normalised_magnitude(libm_k80_scaled value) {
  __libm_normalizel_k80(&value);
  const auto [hi, lo] = fp::fast_two_sum(value.hi, value.lo);
  const double sign = sign_of(hi);
  return {sign * hi, sign * lo, value.exponent};
}

// Only a tail far larger than its head can have left the operand far from [1, 2).
bool is_safe_to_divide(const libm_k80_scaled& value) {
  return fp::magnitude_in<0x1p-8000L, 0x1p8001L>(value.hi);
}

Pair divide(const Pair& n, const Pair& d) {
  const long double q = n.hi / d.hi;
  const auto [product, error] = fp::two_product(q, d.hi);
  const long double residual = (((n.hi - product) - error) + n.lo) - d.lo * q;
  return fp::fast_two_sum(q, residual / d.hi);
}

Pair with_short_head(const Pair& value) {
  const auto [hi, rest] = split_16(value.hi);
  return {hi, rest + value.lo};
}

libm_k80_scaled renormalised(double sign, const Pair& angle) {
  const auto [hi, lo] = fp::fast_two_sum(sign * angle.hi, sign * angle.lo);
  return {hi, lo, 0};
}

// The angle whose tangent in the octant is n/d * 2^-gap.
libm_k80_scaled angle_in(Octant octant, double sign, Pair n, const Pair& d, int64_t gap) {
  if (gap > widest_series_gap) {
    if (octant.axis != 0) return exact_direction(2 * octant.axis / right_angle_row, sign);
    const auto [hi, lo] = times(sign, divide(n, d));
    fp::raise_inexact<long double>();
    return {hi, lo, static_cast<int32_t>(-gap)};
  }

  n = times(fp::pow2(static_cast<int>(-gap)), n);
  if (gap <= widest_table_gap) {
    const Step step = round_steps(128 * n.hi / d.hi);
    return renormalised(
        sign, angle_by_table<Radians>(octant, step, with_short_head(n), with_short_head(d)));
  }

  // Beside the y axis the heads alone are divided.
  const Pair t = octant.axis == right_angle_row ? Pair{n.hi / d.hi, 0} : divide(n, d);
  const long double rest = excess<Radians>(t.hi);
  if (octant.axis == 0) return {sign * t.hi, sign * (t.lo + rest), 0};
  return renormalised(sign, angle_beside_axis<Radians>(octant, t.hi + rest));
}

libm_k80_scaled atan2_scaled(const libm_k80_scaled& y, const libm_k80_scaled& x) {
  const long double y_head = head_of(y);
  const long double x_head = head_of(x);
  if (either_is_nan(y_head, x_head)) return {propagate_nan(x.hi, y.hi), 0, 0};
  if (is_special_point(y_head, x_head))
    return exact_direction(special_eighths(y_head, x_head), sign_of(y.hi));

  libm_k80_scaled height = normalised_magnitude(y);
  libm_k80_scaled width = normalised_magnitude(x);
  if (!is_safe_to_divide(height) || !is_safe_to_divide(width)) [[unlikely]] {
    __libm_normalizel_k80(&height);
    __libm_normalizel_k80(&width);
  }

  const bool is_flat =
      width.exponent == height.exponent ? width.hi > height.hi : width.exponent > height.exponent;
  const libm_k80_scaled& smaller = is_flat ? height : width;
  const libm_k80_scaled& larger = is_flat ? width : height;
  return angle_in(Octant(!is_flat, fp::sign_bit(x.hi)), sign_of(y.hi), {smaller.hi, smaller.lo},
                  {larger.hi, larger.lo}, int64_t{larger.exponent} - smaller.exponent);
}

}  // namespace

VORN_EXPORT void __libm_atan2l_k80(libm_k80_scaled* result, const libm_k80_scaled* y,
                                   const libm_k80_scaled* x) {
  *result = atan2_scaled(*y, *x);
}

}  // namespace vorn::invtrig::extended
