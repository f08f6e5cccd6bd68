// acosh x = ln(x + sqrt(x^2 - 1)) for x >= 1.
//
// Near 1, where that cancels, acosh(1 + t) = sqrt(2t) * (1 + P(t)) with P(0) = 0. Elsewhere
// S = x + sqrt(x^2 - 1) as a head and a tail: by one step of Newton's method on the root where S
// is small, as 2x - 1/(x + sqrt(x^2 - 1)) beyond that, and as 2x where the 1 no longer counts.
#include <vorn/hyperbolic.h>

#include "explog/hyperbolic/inverse.h"

namespace vorn::explog::hyperbolic {
namespace {

constexpr double series_end = 0x1.018p0;  // 1.005859375
constexpr double huge = 0x1p28;           // where x^2 - 1 rounds to x^2

// Coefficients of t to t^5
constexpr double series[] = {-0x1.555555555555p-4, 0x1.3333333329c47p-6, -0x1.6db6db03cd7d6p-8,
                             0x1.f1c4ff7d61d87p-10, -0x1.6c0ca818be8b3p-11};

// sqrt(2t) * (1 + p), where the heads of p and of the root have 21 bits.
VORN_INLINE double near_one(double t, double p) {
  const auto [root_hi, root_lo] = refined_root(t + t, 0);
  const auto [p_hi, p_lo] = fp::split_by_clearing<32>(p);
  return (((p_lo * root_hi + p * root_lo) + root_lo) + p_hi * root_hi) + root_hi;
}

VORN_INLINE double baseline_series(double t) {
  const double t2 = t * t;
  return fp::horner_strided<0, 2>(t2, series) * t + fp::horner_strided<1, 2>(t2, series) * t2;
}

// S for x below 4.75. The heads of x and of the root have 21 bits, so that their squares are exact.
VORN_INLINE Scaled near_sum(double x) {
  const auto [x_hi, x_lo] = fp::split_by_clearing<32>(x);
  const auto [root_hi, root_lo] = refined_root(x_hi * x_hi - 1, (x + x_hi) * x_lo);
  return scaled(x_hi + root_hi, x_lo + root_lo);
}

VORN_INLINE Scaled far_sum_with_short_head(double x) {
  const double twice_x = x + x;
  const double head = fp::clear_low_bits<32>(twice_x);
  return scaled(head, -1 / (fp::sqrt(x * x - 1) + x) + (twice_x - head));
}

VORN_INLINE Scaled far_sum(double x) { return scaled(x + x, -1 / (x + fp::sqrt(x * x - 1))); }

// x below 1, an infinity or a NaN.
VORN_RARE double acosh_rare(double x) {
  if (fp::is_nan(x) || x == fp::infinity<double>) return x + x;
  return report(Error::acosh_domain, fp::invalid(), x);
}

}  // namespace

VORN_EXPORT double __libm_acosh_ex(double x) {
  if (!fp::positive_in<1.0, fp::infinity<double>>(x)) [[unlikely]]
    return acosh_rare(x);
  if (x < series_end) return x == 1 ? 0 : near_one(x - 1, baseline_series(x - 1));
  const Scaled s = !(x < huge) ? twice(x) : !(x < 4.75) ? far_sum_with_short_head(x) : near_sum(x);
  return rounded_log<Curvature::split>(s);
}
VORN_ALIAS(__bwr_acosh, __libm_acosh_ex);

VORN_EXPORT double __libm_acosh_e7(double x) {
  if (x == 1) return 0;
  if (!fp::positive_in<1.0, fp::infinity<double>>(x)) [[unlikely]]
    return acosh_rare(x);
  if (x < series_end) return near_one(x - 1, fp::horner(x - 1, series) * (x - 1));
  const Scaled s = !(x < huge) ? twice(x) : !(x < 4.75) ? far_sum(x) : near_sum(x);
  return rounded_log<Curvature::horner>(s);
}

// x^2 - 1 and its square root carry their rounding errors, which fused operations give exactly.
VORN_EXPORT VORN_AVX double __libm_acosh_l9(double x) {
  if (!fp::positive_in<0x1.0180000000001p0, huge>(x)) [[unlikely]]
    return __libm_acosh_e7(x);
  const double square = x * x;
  const double square_lo = fp::fma(x, x, -square);
  const double radicand = square - 1;
  const double radicand_lo = square_lo - (1 + (radicand - square));
  const double root = fp::sqrt(radicand);
  const double sum = root + x;
  const double sum_lo = (root - (sum - x)) + root_correction(radicand, radicand_lo, root);
  return fused_log<ln2_in_36_bits>(sum, sum_lo);
}
VORN_ALIAS(__libm_acosh_z0, __libm_acosh_l9);

}  // namespace vorn::explog::hyperbolic
