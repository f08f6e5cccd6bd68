// x^y = 2^(y * log2 x), for x >= 0.
//
// One table stage of 1024 steps (see reduction.h) serves a positive normal x and a result far from
// the ends of the range. The product with y is k + j/128 + z, and the result 2^k * 2^(j/128) * 2^z.
//
// The series of the logarithm is summed in plain double. For a base some 2^-11 from 1 and a result
// far from 1, that takes the error up to 1.5 ulps.
#include <vorn/power.h>

#include "explog/exp/by64ths.h"
#include "explog/exp/exp2_tables.h"
#include "explog/power/powr_complete.h"
#include "explog/power/powr_tables.h"

namespace vorn::explog {
namespace {

struct Scheme {
  static constexpr double log2_e = short_log2_e;
  static constexpr double log2_series[] = {0x1.9c3a6966457e8p-24, -0x1.62e4346694107p-2,
                                           0x1.47fd462b6dee1p-3, -0x1.550472a9012d8p-4};
  static constexpr auto& exp2_series = exp2_taylor;
  static constexpr int subnormal_lift = 200;
  static constexpr int lowest_computed_exponent = -1084;

  VORN_INLINE static Stages<double> reduce(double x) {
    return reduce_in_stages<42, 36>(x, powr_stage1, powr_stage2, powr_stage3);
  }

  // The sum of the heads is exact.
  VORN_INLINE static fp::Pair<double> tabulated(const Stages<double>& x) {
    return {x.e + x.first.hi + x.second.hi + x.third.hi, (x.second.lo + x.third.lo) + x.first.lo};
  }

  VORN_INLINE static fp::Pair<double> root_of_two(int j) {
    const auto& [fraction, tail] = exp2_steps_by_128ths[j];
    return {head_times_pow2(fraction, 0), tail};
  }
};

[[gnu::noinline]] double complete_separate(double x, double y) {
  return powr_complete<Scheme, MulAdd::separate>(x, y);
}

[[gnu::noinline]] VORN_AVX double complete_fused(double x, double y) {
  return powr_complete<Scheme, MulAdd::fused>(x, y);
}

template <MulAdd mode>
VORN_INLINE fp::Pair<double> log2_of(double x) {
  const auto& [r, table] = powr_single_stage[nearest_step<1024>(x)];
  const double m = fp::with_exponent(x, 0);
  const auto [m_hi, m_lo] = cut_in_half(m);
  const double product = m * r;
  const double v_hi = product - short_log2_e;
  const double v_lo = mul_add<mode>(m_lo, r, mul_add<mode>(m_hi, r, -product));

  const auto rough = fp::fast_two_sum(nearest_exponent<1024>(x) + table.hi, v_hi);
  const auto [head, error] = fp::fast_two_sum(rough.hi, v_lo);

  const auto& [a1, a2, a3, a4] = short_log2_series;
  constexpr double a5 = 0x1.7a334ddfc9f86p-5;
  constexpr double a6 = -0x1.b4ea0e9419f52p-6;
  const double rest =
      fp::horner<mode>(v_hi + v_lo, (error + rough.lo) + table.lo, a1, a2, a3, a4, a5, a6);
  return fp::fast_two_sum(head, rest);
}

template <MulAdd mode>
VORN_INLINE double exp2_of(int steps, double z) {
  const auto& [b1, b2, b3, b4, b5] = exp2_taylor_cut;
  const auto [hi, lo] = Scheme::root_of_two(steps & 127);
  const double z2 = z * z;
  const double upper = (mul_add<mode>(b5, z, b4) * (z2 * z2)) * hi;
  const double lower = (mul_add<mode>(b3, z, b2) * z2) * hi;
  return ((((upper + lo) + lower) + (b1 * z) * hi) + hi) * fp::pow2(steps >> 7);
}

// Beyond 2^1013 the product of y and a logarithm of up to 1075 could overflow, and raise the flag,
// where the power underflows.
template <MulAdd mode, auto complete>
VORN_INLINE double powr_windowed(double x, double y) {
  if (!is_positive_normal(x) || !fp::magnitude_in<0x1p-900, 0x1p1013>(y)) [[unlikely]]
    return complete(x, y);

  const fp::Pair<double> log = log2_of<mode>(x);
  const auto [log_hi, log_lo] = cut_in_half(log.hi);
  const auto [y_hi, y_lo] = cut_in_half(y);
  const double leading = y_hi * log_hi;
  // Below 2^-60 the powers of z would underflow, and the result is 1 or a neighbour.
  if (!fp::magnitude_in<0x1p-60, 0x1.f3fffp9>(leading)) [[unlikely]]
    return complete(x, y);

  const auto [steps, rounded, rest] = in_steps<128>(leading);
  const double cross = mul_add<mode>(y_lo, log_hi, mul_add<mode>(y_hi, log_lo, y_lo * log_lo));
  return exp2_of<mode>(steps, mul_add<mode>(y, log.lo, cross) + rest);
}

}  // namespace

VORN_EXPORT double __libm_powr_ex(double x, double y) {
  return powr_windowed<MulAdd::separate, complete_separate>(x, y);
}
VORN_ALIAS(__bwr_powr, __libm_powr_ex);

VORN_EXPORT VORN_AVX double __libm_powr_l9(double x, double y) {
  return powr_windowed<MulAdd::fused, complete_fused>(x, y);
}

}  // namespace vorn::explog
