// 10^x = 2^m * 2^(j/k) * 10^r, where x = (km + j) * log10(2)/k + r, for k = 64 or 256.
//
// Everything is computed in double, and rounded to float once.
#include <vorn/exp_log.h>

#include "explog/exp/exact_powers.h"
#include "explog/exp/range.h"
#include "explog/exp/reductionf.h"

namespace vorn::explog {
namespace {

// In float, results of arguments below this magnitude neither overflow nor turn subnormal, so the
// fast paths skip the error checks.
constexpr float normal_results_end = 0x1.2f7p5f;  // just below log10 2^126
constexpr float overflow_limit = 0x1.344138p5f;   // just above log10 2^128
constexpr float underflow_limit = 0x1.6ba4eep5f;  // just above log10 2^151

// Steps per unit of x, the length log10(2)/64 of a step, and the coefficients of 10^r - 1 from r
// upward, the first being ln 10.
constexpr BaseBy64ths base_10_by_64ths = {
    0x1.a934f0979a371p7,
    0x1.34413509f79ffp-8,
    {0x1.26bb1bbb47127p1, 0x1.53524cd26a2f3p1, 0x1.046f7d3f4b8ecp1, 0x1.2d784e2724acfp0}};

VORN_INLINE float exp10f_by_64ths(float x) {
  // Double holds even float's subnormal results as normal numbers, so overflow and underflow arise
  // only in this conversion.
  return static_cast<float>(power_by_64ths(base_10_by_64ths, x));
}

// Reports only an overflow.
VORN_RARE float exp10f_rare_silently(float x) {
  // Infinities, NaN and arguments too far below zero, such as -50, get their result without a
  // report.
  if (!in_range<underflow_limit, overflow_limit>(x))
    return fp::is_finite(x) && !fp::sign_bit(x) ? report(Error::exp10_overflow, saturated(x), x)
                                                : saturated(x);
  const float y = exp10f_by_64ths(x);
  // The limit lies slightly above log10 2^128, so an x just inside it can still overflow.
  return fp::at_overflow(y) ? report(Error::exp10_overflow, y, x) : y;
}

VORN_RARE float exp10f_rare(float x) {
  if (in_range<underflow_limit, overflow_limit>(x))
    return checked(exp10_errors, exp10f_by_64ths(x), x);
  return exp_rare_range(exp10_errors, x);
}

template <auto rare>
VORN_INLINE float exp10f_with_exact_powers(float x) {
  // Inside this branch, a magnitude below 1 means zero or a subnormal, where 1 + x rounds as the
  // caller's direction asks.
  if (!fp::magnitude_in<fp::min_normal<float>, normal_results_end>(x)) [[unlikely]]
    return fp::magnitude_below<1.0f>(x) ? 1 + x : rare(x);
  // Zero stands for "no small integer", and negative powers are inexact, so both are computed: 3
  // gives 1000 from the table, while 2.5, -3 and 11 go on.
  if (const int n = small_integer<last_exact_decade<float>>(x); n > 0)
    return powers_of_ten<float>[n];
  return exp10f_by_64ths(x);
}

VORN_INLINE float exp10f_by_256ths(float x) {
  return static_cast<float>(power_by_256ths(base_10_256ths, x));
}

VORN_RARE float exp10f_by_256ths_rare(float x) {
  // This bound is looser than the true limits; between them, the conversion to float overflows or
  // underflows and checked sees the result.
  if (!fp::magnitude_below<64.0f>(x)) return exp_rare_range(exp10_errors, x);
  return checked(exp10_errors, exp10f_by_256ths(x), x);
}

}  // namespace

VORN_EXPORT float __libm_exp10f_ex(float x) { return exp10f_with_exact_powers<exp10f_rare>(x); }

VORN_EXPORT float __bwr_exp10f(float x) {
  return exp10f_with_exact_powers<exp10f_rare_silently>(x);
}

VORN_EXPORT float __libm_exp10f_e7(float x) {
  if (fp::magnitude_in<0x1p-28f, normal_results_end>(x)) [[likely]]
    return exp10f_by_256ths(x);
  // Below 2^-28, 10^x differs from 1 by less than half a float step, so x + 1 rounds alike.
  return fp::magnitude_below<1.0f>(x) ? x + 1 : exp10f_by_256ths_rare(x);
}

}  // namespace vorn::explog
