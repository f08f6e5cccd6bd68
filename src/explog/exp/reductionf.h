// Exponentials for the float functions, computed in double to better than 2^-32 (see steps.h).
#pragma once

#include "explog/exp/expf_tables.h"
#include "explog/exp/steps.h"
#include "explog/exp/tables.h"

namespace vorn::explog {

inline constexpr float expf_normal_end = 0x1.5a92d6p6f;  // just below 125 ln2

// A base b for 64 steps to the octave. A float argument needs the step only as one double.
struct BaseBy64ths {
  double steps_per_unit;
  double step;
  double growth[4];  // the series of b^r - 1
};

inline constexpr BaseBy64ths base_e_by_64ths = {
    0x1.71547652b82fep6,
    0x1.62e42fefa39efp-7,
    {0x1.fffffffffe7c6p-1, 0x1.00000008d6118p-1, 0x1.55550da752d4fp-3, 0x1.56420eb78fa85p-5}};

// x = (64m + j) * step + r
struct ReducedBy64ths {
  int m;
  int j;
  double r;
};

VORN_INLINE ReducedBy64ths reduce_by_64ths(const BaseBy64ths& base, double x) {
  const double shifted = x * base.steps_per_unit + fp::shifter<float>;
  const auto [n, steps] = fp::unshift(static_cast<float>(shifted));
  const auto [m, j] = split_steps<64>(steps);
  return {m, j, x + n * -base.step};
}

// b^x, within the normal range of double.
VORN_INLINE double power_by_64ths(const BaseBy64ths& base, double x) {
  const auto [m, j, r] = reduce_by_64ths(base, x);
  const double root = __libm_expf_table_64[32 + j];
  return (series(r, base.growth) * root + root) * fp::pow2(m);
}

// 256 * log2(b)
inline constexpr double base_e_256ths = 0x1.71547652b82fep8;
inline constexpr double base_2_256ths = 256;
inline constexpr double base_10_256ths = 0x1.a934f0979a371p9;

// b^x, within the normal range of double.
VORN_INLINE double power_by_256ths(double steps_per_unit, double x) {
  const double position = x * steps_per_unit;
  const auto [n, steps] = fp::round_by_shifter(position);
  const double t = position - n;

  // 2^(t/256)
  constexpr double c1 = 0x1.62e42fefa72c5p-9;
  constexpr double c2 = 0x1.ebfbdff82c58ep-19;
  const double power = (c1 * t + 1) + (c2 * t) * t;
  return fp::add_to_exponent(exp2_of_256ths[steps & 255], steps >> 8) * power;
}

}  // namespace vorn::explog
