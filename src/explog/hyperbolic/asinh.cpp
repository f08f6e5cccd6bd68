// asinh x = sign(x) * ln(a + sqrt(a^2 + 1)), where a = |x|.
//
// Near 0 an odd polynomial. Elsewhere S = a + sqrt(a^2 + 1) as a head and a tail: by one step of
// Newton's method on the root where S is small, as 2a + 1/(a + sqrt(a^2 + 1)) beyond that, and as
// 2a where the 1 no longer counts.
#include <vorn/hyperbolic.h>

#include "explog/hyperbolic/inverse.h"

namespace vorn::explog::hyperbolic {
namespace {

constexpr double huge = 0x1p28;  // where a^2 + 1 rounds to a^2

// S for a small a. The heads of a and of the root have 21 bits, so that their squares are exact.
VORN_INLINE Scaled near_sum(double a) {
  const auto [a_hi, a_lo] = fp::split_by_clearing<32>(a);
  const auto [root_hi, root_lo] = refined_root(a_hi * a_hi + 1, (a + a_hi) * a_lo);
  return scaled(a_hi + root_hi, a_lo + root_lo);
}

// S = 2a + 1/(a + sqrt(a^2 + 1)), whose second term is below 1/(2a).
VORN_INLINE Scaled far_sum_with_short_head(double a) {
  const double twice_a = a + a;
  const double head = fp::clear_low_bits<32>(twice_a);
  return scaled(head, (twice_a - head) + 1 / (fp::sqrt(a * a + 1) + a));
}

VORN_INLINE Scaled far_sum(double a) { return scaled(a + a, 1 / (fp::sqrt(a * a + 1) + a)); }

// Coefficients of x^3 to x^11
constexpr double odd_terms[] = {-0x1.5555555555542p-3, 0x1.333333331655ap-4, -0x1.6db6da7737564p-5,
                                0x1.f1c364a05dc8cp-6, -0x1.6b3bd39a200c4p-6};

}  // namespace

VORN_EXPORT double __libm_asinh_ex(double x) {
  if (!fp::is_finite(x)) return x + x;
  const double a = fp::abs(x);
  if (!fp::magnitude_below<0x1p-4>(x)) {
    const Scaled s = !fp::magnitude_below<huge>(x)   ? twice(a)
                     : !fp::magnitude_below<4.75>(x) ? far_sum_with_short_head(a)
                                                     : near_sum(a);
    const auto [hi, lo] = log_of<Curvature::split>(s);
    return hi * sign_of(x) + lo * sign_of(x);
  }
  if (!fp::magnitude_below<0x1p-57>(x)) {
    const double x2 = x * x;
    const double x4 = x2 * x2;
    const double p =
        fp::horner_strided<2, 2>(x4, odd_terms) * x4 + fp::horner_strided<1, 2>(x4, odd_terms) * x2;
    return x + (x2 * x) * (p + odd_terms[0]);
  }
  return shaved(x);
}
VORN_ALIAS(__bwr_asinh, __libm_asinh_ex);

VORN_EXPORT double __libm_asinh_e7(double x) {
  if (!fp::is_finite(x)) return x + x;
  if (fp::magnitude_below<0x1.1p-4>(x)) {
    if (fp::magnitude_below<0x1.1p-57>(x)) return shaved(x);
    const double x2 = x * x;
    return x + (x2 * fp::horner(x2, odd_terms)) * x;
  }
  const double a = fp::abs(x);
  const Scaled s = !fp::magnitude_below<huge>(x)  ? twice(a)
                   : !fp::magnitude_below<5.0>(x) ? far_sum(a)
                                                  : near_sum(a);
  return fp::copy_sign(rounded_log<Curvature::horner>(s), x);
}

// x^2 + 1 and its square root carry their rounding errors, which fused operations give exactly.
VORN_EXPORT VORN_AVX double __libm_asinh_l9(double x) {
  if (!fp::magnitude_in<0x1.0000000000001p-4, huge>(x)) [[unlikely]]
    return __libm_asinh_e7(x);
  const double a = fp::abs(x);
  const double square = x * x;
  const double square_lo = fp::fma(x, x, -square);
  const double radicand = fp::fma(x, x, 1.0);
  const double radicand_lo =
      square_lo + (fp::minimum(square, 1.0) - (radicand - fp::maximum(square, 1.0)));
  const double root = fp::sqrt(radicand);
  const double sum = root + a;
  const double sum_lo = (a - (sum - root)) + root_correction(radicand, radicand_lo, root);
  return fp::copy_sign(fused_log<ln2_in_39_bits>(sum, sum_lo), x);
}
VORN_ALIAS(__libm_asinh_z0, __libm_asinh_l9);

}  // namespace vorn::explog::hyperbolic
