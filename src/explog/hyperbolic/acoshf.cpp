// acosh x = ln(x + sqrt(x^2 - 1)) for x >= 1, in double and rounded once.
//
// Below 1.5 it is sqrt(2t) * (1 + P(t)) with t = x - 1; from there the logarithm by the shared
// tables, of 2x once the 1 no longer counts.
#include <vorn/hyperbolic.h>

#include "explog/hyperbolic/inverse.h"

namespace vorn::explog::hyperbolic {
namespace {

constexpr float series_end = 1.5f;
constexpr float huge = 0x1p16f;

// Coefficients of t to t^8
constexpr double series[] = {-0x1.55555552ea1bdp-4,  0x1.333331236cb49p-6,  -0x1.6db62dacdeacep-8,
                             0x1.f1aa4ac0cf195p-10,  -0x1.6d3074197b1ap-11, 0x1.1287a9b9f611cp-12,
                             -0x1.74400d27f5e7dp-14, 0x1.3cb17d28ee596p-16};

VORN_INLINE double ln_of(double y, int lift) {
  return baseline_ln(fp::exponent(y) + lift, reduce_by_table(y));
}

VORN_RARE float acoshf_domain(float x) {
  return report(Error::acosh_domain, fp::invalid<float>(), x);
}

}  // namespace

// A NaN comes back quiet, and +inf as it is.
VORN_EXPORT float __libm_acoshf_ex(float x) {
  if (!fp::positive_in<1.0f, fp::infinity<float>>(x)) [[unlikely]]
    return fp::is_nan(x) || x == fp::infinity<float> ? x + x : acoshf_domain(x);
  if (x < series_end) {
    if (x == 1) return 0;
    const double t = double{x} - 1;
    const double t2 = t * t;
    const double p =
        fp::horner_strided<1, 2>(t2, series) * t2 + fp::horner_strided<0, 2>(t2, series) * t;
    const double root = fp::sqrt(t + t);
    return static_cast<float>(p * root + root);
  }
  if (!(x < huge)) return static_cast<float>(ln_of(x, 1));
  const double wide = x;
  return static_cast<float>(ln_of(wide + fp::sqrt(wide * wide - 1), 0));
}
VORN_ALIAS(__bwr_acoshf, __libm_acoshf_ex);

VORN_EXPORT float __libm_acoshf_e7(float x) {
  if (x == 1) return 0;
  if (!fp::positive_in<1.0f, fp::infinity<float>>(x)) [[unlikely]]
    return fp::is_nan(x) || x == fp::infinity<float> ? fp::times_one(x) : acoshf_domain(x);
  const double wide = x;
  if (x < series_end) {
    const double t = wide - 1;
    const double t2 = t * t;
    const double p =
        t * (t * fp::horner_strided<1, 2>(t2, series)) + t * fp::horner_strided<0, 2>(t2, series);
    const double root = fp::sqrt(t + t);
    return static_cast<float>(root + p * root);
  }
  if (x > huge) return static_cast<float>(ln_of(wide, 1));
  return static_cast<float>(ln_of(wide + fp::sqrt(wide * wide - 1), 0));
}

VORN_EXPORT VORN_AVX float __libm_acoshf_l9(float x) {
  if (!fp::positive_in<0x1.000002p0f, fp::infinity<float>>(x)) [[unlikely]]
    return __libm_acoshf_e7(x);
  const double wide = x;
  return static_cast<float>(fused_ln<MulAdd::separate>(wide + fp::sqrt(fp::fma(wide, wide, -1.0))));
}
VORN_ALIAS(__libm_acoshf_z0, __libm_acoshf_l9);

}  // namespace vorn::explog::hyperbolic
