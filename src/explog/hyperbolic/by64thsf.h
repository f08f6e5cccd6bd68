// sinh and cosh for float, with 64 steps to the octave as in exp/reductionf.h. Everything is
// computed in double and rounded to float once.
#pragma once

#include "explog/exp/reductionf.h"
#include "explog/hyperbolic/range.h"

namespace vorn::explog::hyperbolic::by64ths {

inline constexpr float tiny = 0x1p-27f;
inline constexpr float long_series_start = 0x1p-4f;
inline constexpr float series_end = 0.5f;
inline constexpr float falling_negligible = 32;
inline constexpr float overflow_limit = 0x1.65a9fap6f;  // ln 2^129

// The even series past its leading term, in x^2 and in double: sinh x / x - 1 or cosh x - 1, by
// the short fit below long_series_start and the long one up to series_end.
VORN_INLINE double even_excess(float x, const double (&two_terms)[2],
                               const double (&four_terms)[4]) {
  const double x2 = double{x} * double{x};
  return fp::magnitude_below<long_series_start>(x) ? fp::horner(x2, two_terms) * x2
                                                   : series(x2, four_terms);
}

// For |x| < series_end.
VORN_INLINE float sinh_of_small(float x) {
  if (fp::magnitude_below<tiny>(x)) {
    if (!fp::is_normal(x)) return underflowing_outward(x);
    fp::raise_inexact();
    return x;
  }
  constexpr double two_terms[] = {0x1.555554fa4d5d9p-3, 0x1.111c71fc8e65ap-7};
  constexpr double four_terms[] = {0x1.55555552ed1e2p-3, 0x1.11111326ed15ap-7,
                                   0x1.a0168d09557cfp-13, 0x1.749d84bc96d7dp-19};
  const double wide = x;
  return static_cast<float>(even_excess(x, two_terms, four_terms) * wide + wide);
}

VORN_INLINE float cosh_of_small(float x) {
  if (fp::magnitude_below<tiny>(x)) return 1 + fp::abs(x);
  constexpr double two_terms[] = {0x1.ffffff3327c54p-2, 0x1.556666e6d0908p-5};
  constexpr double four_terms[] = {0x1.fffffffe2f097p-2, 0x1.5555572601504p-5,
                                   0x1.6c1437543543ep-10, 0x1.a3001dcf5905bp-16};
  return static_cast<float>(even_excess(x, two_terms, four_terms) + 1);
}

// e^y / 2 and e^-y / 2, or their negatives.
VORN_INLINE Exponentials<double> half_exponentials(double y, bool negative = false) {
  const auto [m, j, r] = reduce_by_64ths(base_e_by_64ths, y);
  const double r2 = r * r;
  const double even = fp::horner_strided<1, 2>(r2, base_e_by_64ths.growth) * r2 + 1;
  const double odd = fp::horner_strided<0, 2>(r2, base_e_by_64ths.growth) * r;
  const auto scale = half_scales(m, negative);
  return {(even + odd) * __libm_expf_table_64[32 + j] * scale.rising,
          (even - odd) * __libm_expf_table_64[32 - j] * scale.falling};
}

// e^y / 2
VORN_INLINE double half_exp(double y) {
  const auto [m, j, r] = reduce_by_64ths(base_e_by_64ths, y);
  return (series(r, base_e_by_64ths.growth) + 1) * __libm_expf_table_64[32 + j] * fp::pow2(m - 1);
}

}  // namespace vorn::explog::hyperbolic::by64ths
