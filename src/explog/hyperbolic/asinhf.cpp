// asinh x = sign(x) * ln(a + sqrt(a^2 + 1)), where a = |x|, in double and rounded once.
//
// Below 1/2 an odd polynomial; from there the logarithm by the shared tables, of 2a once the 1
// no longer counts.
#include <vorn/hyperbolic.h>

#include "explog/hyperbolic/inverse.h"

namespace vorn::explog::hyperbolic {
namespace {

constexpr float huge = 0x1p16f;

// Coefficients of x^3 to x^17
constexpr double odd_terms[] = {-0x1.55555552ea1bdp-3, 0x1.333331236cb49p-4, -0x1.6db62dacdeacep-5,
                                0x1.f1aa4ac0cf195p-6,  -0x1.6d3074197b1ap-6, 0x1.1287a9b9f611cp-6,
                                -0x1.74400d27f5e7dp-7, 0x1.3cb17d28ee596p-8};

// ln S, by the cubic of the baseline logarithm.
VORN_INLINE double ln_of_sum(float x) {
  const double a = fp::abs(x);
  if (!fp::magnitude_below<huge>(x)) return baseline_ln(fp::exponent(a) + 1, reduce_by_table(a));
  const double sum = a + fp::sqrt(a * a + 1);
  return baseline_ln(fp::exponent(sum), reduce_by_table(sum));
}

}  // namespace

VORN_EXPORT float __libm_asinhf_ex(float x) {
  if (!fp::is_finite(x)) return x + x;
  if (!fp::magnitude_below<0.5f>(x))
    return static_cast<float>(fp::negate_if(fp::sign_bit(x), ln_of_sum(x)));
  if (fp::magnitude_below<0x1p-27f>(x)) return shaved(x);
  const double wide = x;
  const double x2 = wide * wide;
  const double x4 = x2 * x2;
  const double p =
      fp::horner_strided<1, 2>(x4, odd_terms) * x4 + fp::horner_strided<0, 2>(x4, odd_terms) * x2;
  return static_cast<float>(p * wide + wide);
}
VORN_ALIAS(__bwr_asinhf, __libm_asinhf_ex);

// 1/2 itself and 2^-27 fall to the polynomial here.
VORN_EXPORT float __libm_asinhf_e7(float x) {
  if (!fp::is_finite(x)) return x + x;
  if (fp::magnitude_below<0x1.000002p-1f>(x)) {
    if (fp::magnitude_below<0x1.000002p-27f>(x)) return shaved(x);
    const double wide = x;
    const double x2 = wide * wide;
    const double x4 = x2 * x2;
    return static_cast<float>(wide + wide * (x2 * fp::horner_strided<0, 2>(x4, odd_terms) +
                                             x4 * fp::horner_strided<1, 2>(x4, odd_terms)));
  }
  return static_cast<float>(fp::copy_sign(ln_of_sum(x), double{x}));
}

// One formula for the whole window, as the logarithm of S keeps its relative accuracy near 1.
// Near 0 the logarithm of the sum beside 1 errs by more than asinh x falls short of x, x^3/6, up
// to 2^-15 at least: there it may lie above a power of two x, which a rounding upward in magnitude
// then passes. The polynomial takes all below 2^-14 and 2^-14 itself.
VORN_EXPORT VORN_AVX float __libm_asinhf_l9(float x) {
  if (!fp::magnitude_in<0x1.000002p-14f, fp::infinity<float>>(x)) [[unlikely]]
    return __libm_asinhf_e7(x);
  const double a = fp::abs(x);
  return static_cast<float>(
      fp::copy_sign(fused_ln<MulAdd::fused>(fp::sqrt(fp::fma(a, a, 1.0)) + a), double{x}));
}
VORN_ALIAS(__libm_asinhf_z0, __libm_asinhf_l9);

}  // namespace vorn::explog::hyperbolic
