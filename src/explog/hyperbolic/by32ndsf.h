// sinh and cosh for float, from a table that has 2^(j/32) and 2^(-j/32) side by side. The
// exponentials are computed in double, with a cubic for e^r; the series near 0 stay in float.
#pragma once

#include "explog/hyperbolic/position.h"
#include "explog/hyperbolic/range.h"
#include "explog/hyperbolic/root_tables.h"

namespace vorn::explog::hyperbolic::by32nds {

inline constexpr float tiny = 0x1p-13f;
inline constexpr float sinh_series_end = 0.359375f;
inline constexpr float falling_negligible = 48;
inline constexpr float overflow_certain = 96;

inline constexpr double step = 0x1.62e42fefa39efp-6;  // ln2/32

// c2 * x^2 + c4 * x^4 + c6 * x^6
VORN_INLINE float even_terms(float x, float c2, float c4, float c6) {
  const float x2 = x * x;
  return c2 * x2 + (c4 + c6 * x2) * (x2 * x2);
}

// For |x| < sinh_series_end.
VORN_INLINE float sinh_of_small(float x) {
  if (fp::magnitude_below<tiny>(x))
    return nudged_outward<26>(fp::is_normal(x) ? x : with_underflow(x));
  return x + x * even_terms(x, 0x1.555556p-3f, 0x1.111112p-7f, 0x1.a01a02p-13f);
}

// The last coefficient makes up for the missing terms, and so depends on how far x may reach.
VORN_INLINE float cosh_by_series(float x, float c6) {
  return 1 + even_terms(x, 0.5f, 0x1.555556p-5f, c6);
}

// e^y / 2 and e^-y / 2, or their negatives, at a whole number of steps.
VORN_INLINE Exponentials<double> halves_at(int32_t steps, bool negative) {
  const auto& root = roots_by_32nds[steps & 31];
  const auto scale = half_scales(steps >> 5, negative);
  return {root.rising * scale.rising, root.falling * scale.falling};
}

// By Taylor's series.

inline constexpr double step_squared_by_6 = 0x1.47fd3ffac83b4p-14;

// node * e^r, for r = direction * offset * step.
template <int direction>
VORN_INLINE double advanced(double node, double offset) {
  constexpr double signed_step = direction * step;
  constexpr double half_step = signed_step / 2;
  const double slope = (1 + half_step * offset) + step_squared_by_6 * (offset * offset);
  return node + node * (signed_step * offset) * slope;
}

VORN_INLINE Exponentials<double> half_exponentials(double y, bool negative = false) {
  const auto [steps, offset] = rough_position_of<32>(y);
  const auto node = halves_at(steps, negative);
  return {advanced<1>(node.rising, offset), advanced<-1>(node.falling, offset)};
}

// e^y / 2 or its negative, for y < overflow_certain. The conversion to float may overflow.
VORN_INLINE float half_exp(double y, bool negative = false) {
  const auto [steps, offset] = rough_position_of<32>(y);
  const double node = halves_at(steps, negative).rising;
  const double r = step * offset;
  const double bend = step / 2 * offset + step_squared_by_6 * (offset * offset);
  return static_cast<float>(node + node * (r + bend * r));
}

// With fused operations, and so only under VORN_AVX.

// The window ends at the last float that does not overflow.
VORN_INLINE bool in_fused_window(float x) {
  return fp::magnitude_in<sinh_series_end, 0x1.65a9f8p6f>(x);
}

VORN_INLINE Exponentials<double> fused_half_exponentials(double y, bool negative = false) {
  constexpr double steps_per_unit = 0x1.71547652b82fep5;
  const auto [n, steps] = fp::unshift(fp::fma(y, steps_per_unit, fp::shifter<double>));
  const double r = fp::fma(n, -step, y);

  // 1 - e^r and 1 - e^-r
  constexpr double c2 = 0x1.000087b306aa8p-1;
  constexpr double c3 = 0x1.555567599b905p-3;
  const Exponentials<double> deficit = {fp::fma(fp::fma(-c3, r, -c2), r * r, -r),
                                        fp::fma(fp::fma(c3, r, -c2), r * r, r)};

  const auto node = halves_at(steps, negative);
  return {fp::fma(-node.rising, deficit.rising, node.rising),
          fp::fma(-node.falling, deficit.falling, node.falling)};
}

}  // namespace vorn::explog::hyperbolic::by32nds
