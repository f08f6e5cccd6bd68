// The parts of the long double complex arc functions. For z = x + iy, with X = |x| and Y = |y|,
// R = |z + 1| and S = |z - 1|, A = (R + S)/2 >= 1 and B = X/A <= 1:
//
//   acos z = acos(sign(x) B) - i sign(y) acosh A,   acosh z = acosh A + i sign(y) acos(sign(x) B),
//
// and asin z has the real part sign(x) asin B. The caller sets the x87 to 64-bit precision, passes
// finite non-zero parts, calls the first kernel once and then any of the others with the same
// records, which hold values of any size.
#pragma once

#include "explog/kernels.h"

// Fills w0 to w7 with X, Y, X - 1, X + 1, Y^2, R, S and R + S.
VORN_EXPORT void __libm_carctrigprepare_k80(const long double* x, const long double* y,
                                            vorn::libm_k80_scaled* w0, vorn::libm_k80_scaled* w1,
                                            vorn::libm_k80_scaled* w2, vorn::libm_k80_scaled* w3,
                                            vorn::libm_k80_scaled* w4, vorn::libm_k80_scaled* w5,
                                            vorn::libm_k80_scaled* w6, vorn::libm_k80_scaled* w7);

// acos(sign(x) B), acosh A and sign(x) asin B, each rounded once. They may rewrite the records,
// but keep their values.
VORN_EXPORT long double __libm_recacosl_k80(const long double* x, const long double* y,
                                            vorn::libm_k80_scaled* w0, vorn::libm_k80_scaled* w1,
                                            vorn::libm_k80_scaled* w2, vorn::libm_k80_scaled* w3,
                                            vorn::libm_k80_scaled* w4, vorn::libm_k80_scaled* w5,
                                            vorn::libm_k80_scaled* w6, vorn::libm_k80_scaled* w7);
VORN_EXPORT long double __libm_recacoshl_k80(const long double* x, const long double* y,
                                             vorn::libm_k80_scaled* w0, vorn::libm_k80_scaled* w1,
                                             vorn::libm_k80_scaled* w2, vorn::libm_k80_scaled* w3,
                                             vorn::libm_k80_scaled* w4, vorn::libm_k80_scaled* w5,
                                             vorn::libm_k80_scaled* w6, vorn::libm_k80_scaled* w7);
VORN_EXPORT long double __libm_recasinl_k80(const long double* x, const long double* y,
                                            vorn::libm_k80_scaled* w0, vorn::libm_k80_scaled* w1,
                                            vorn::libm_k80_scaled* w2, vorn::libm_k80_scaled* w3,
                                            vorn::libm_k80_scaled* w4, vorn::libm_k80_scaled* w5,
                                            vorn::libm_k80_scaled* w6, vorn::libm_k80_scaled* w7);

namespace vorn::complex::arc {

// The records of one call, which the kernels share.
using Records = libm_k80_scaled[8];

template <auto kernel>
VORN_INLINE auto arc_part(const long double& x, const long double& y, Records& w) {
  return kernel(&x, &y, &w[0], &w[1], &w[2], &w[3], &w[4], &w[5], &w[6], &w[7]);
}

// The prepare step, then the two parts that a function takes, in that order.
template <auto first, auto second>
VORN_INLINE fp::Pair<long double> arc_parts(const long double& x, const long double& y) {
  Records w;
  arc_part<__libm_carctrigprepare_k80>(x, y, w);
  const long double first_part = arc_part<first>(x, y, w);
  return {first_part, arc_part<second>(x, y, w)};
}

}  // namespace vorn::complex::arc
