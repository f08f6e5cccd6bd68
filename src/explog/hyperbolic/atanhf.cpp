// atanh x = (ln(1 + x) - ln(1 - x)) / 2 for |x| < 1, in double and rounded once.
//
// Below 1/2 an odd polynomial. From there 1 + x and 1 - x are exact in double, and each logarithm
// comes from the shared tables and a cubic; the difference of two logarithms keeps the odd
// symmetry.
#include <vorn/hyperbolic.h>

#include "explog/hyperbolic/inverse.h"

namespace vorn::explog::hyperbolic {
namespace {

// Coefficients of x^3 to x^17, of which the baseline form has its own x^15.
template <double x15>
constexpr double odd_terms[] = {0x1.5555551abeffbp-2,
                                0x1.9999c9016c8e5p-3,
                                0x1.248aeb0fd5c67p-3,
                                0x1.c84085a00fafp-4,
                                0x1.67c9164e392ecp-4,
                                0x1.8b0dfdc2b5888p-4,
                                x15,
                                0x1.717fd1c66784bp-3};
constexpr auto& baseline_terms = odd_terms<-0x1.8c8ed10091234p-9>;
constexpr auto& sse2_terms = odd_terms<-0x1.8c8edeff6edccp-9>;

// The cubic of the float logarithms, without e * ln 2 - ln r.
struct Curved {
  double value;
  int e;
  double ln_of_inverse;
};

VORN_INLINE Curved curved(double y) {
  constexpr double c2 = -0x1.00001e7362febp-1;
  constexpr double c3 = 0x1.5555a6890dd1p-2;
  const auto [t, ln_of_inverse] = reduce_by_table(y);
  return {((c3 * t + c2) * t) * t + t, fp::exponent(y), ln_of_inverse};
}

VORN_INLINE float ln_ratio(float x) {
  const Curved above = curved(1 + double{x});
  const Curved below = curved(1 - double{x});
  const double leading =
      (above.ln_of_inverse - below.ln_of_inverse) + (above.e - below.e) * nearest_ln2;
  return static_cast<float>(0.5 * ((above.value - below.value) + leading));
}

// Only a NaN is doubled: 2x overflows for a large x.
VORN_RARE float atanhf_rare(float x) {
  if (fp::is_nan(x)) return x + x;
  if (fp::abs(x) == 1) return report(Error::atanh_pole, fp::pole<float>(fp::sign_bit(x)), x);
  return report(Error::atanh_domain, fp::invalid<float>(), x);
}

// The forms differ only in x^15; the two halves of the polynomial add in either order alike.
template <const auto& terms>
VORN_INLINE float atanhf_below_one(float x) {
  if (!fp::magnitude_below<1.0f>(x)) [[unlikely]]
    return atanhf_rare(x);
  if (!fp::magnitude_below<0.5f>(x)) return ln_ratio(x);
  if (!fp::magnitude_below<0x1p-27f>(x)) {
    const double wide = x;
    const double x2 = wide * wide;
    const double x4 = x2 * x2;
    const double p =
        fp::horner_strided<1, 2>(x4, terms) * x4 + fp::horner_strided<0, 2>(x4, terms) * x2;
    return static_cast<float>(wide + wide * p);
  }
  return fp::is_normal(x) ? nudged_outward<100>(x) : underflowing_outward(x);
}

}  // namespace

VORN_EXPORT float __libm_atanhf_ex(float x) { return atanhf_below_one<baseline_terms>(x); }
VORN_ALIAS(__bwr_atanhf, __libm_atanhf_ex);

VORN_EXPORT float __libm_atanhf_e7(float x) { return atanhf_below_one<sse2_terms>(x); }

// Both logarithms by fused operations, for every argument of the window.
VORN_EXPORT VORN_AVX float __libm_atanhf_l9(float x) {
  constexpr double c2 = -0x1.00001e7362febp-1;
  constexpr double c3 = 0x1.5555a6890dd1p-2;
  if (!fp::magnitude_in<0x1p-12f, 1.0f>(x)) [[unlikely]]
    return __libm_atanhf_e7(x);
  const double above = 1 + double{x};
  const double below = 1 - double{x};
  const unsigned above_row = row_of_256(above);
  const unsigned below_row = row_of_256(below);
  const double t_above = fp::fma(significand(above), __libm_double_rcp_table_256[above_row], -1.0);
  const double t_below = fp::fma(significand(below), __libm_double_rcp_table_256[below_row], -1.0);
  const double p_above = fp::fma((t_above * c3 + c2) * t_above, t_above, t_above);
  const double p_below = fp::fma((t_below * c3 + c2) * t_below, t_below, t_below);
  const double leading =
      fp::fma(fp::exponent(above) - fp::exponent(below), nearest_ln2,
              __libm_logf_table_256[above_row] - __libm_logf_table_256[below_row]);
  return static_cast<float>((leading + p_above) - p_below) * 0.5f;
}

}  // namespace vorn::explog::hyperbolic
