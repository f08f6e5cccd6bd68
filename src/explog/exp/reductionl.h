// Exponentials in the 80-bit format to about 73 bits, with 256 steps to the octave (see steps.h).
// All of it needs the x87 at its full precision.
//
// b^r - 1 is formed as a pair whose head has at most 32 bits, as have the table's heads, so the
// leading product is exact.
#pragma once

#include "explog/exp/steps.h"
#include "explog/exp/tables.h"
#include "explog/records.h"

namespace vorn::explog {

inline constexpr Step<double> ln2_by_256 = {0x1.71547652b82fep8, 0x1.62e42ffp-9,
                                            -0x1.718432a1b0e26p-43};

// The same step for the kernels, whose counts of steps reach 2^31.
inline constexpr Step<long double> precise_ln2_by_256 = {0x1.71547652b82fe178p8L, 0x1.62e42fecp-9L,
                                                         0x1.d1cf79abc9e3b398p-40L};

// (e^r - 1 - r) / r^2
inline constexpr long double expl_tail[] = {0.5L, 0x1.555555555540527cp-3L, 0x1.555555555541d22p-5L,
                                            0x1.111116887cd7b904p-7L, 0x1.6c16c87372663782p-10L};

// The even and the odd part of e^r - 1 - r, for |r| <= ln2/256.
VORN_INLINE long double even_curvature(long double r) {
  const long double r2 = r * r;
  return r2 * fp::horner_strided<0, 2>(r2, expl_tail);
}

VORN_INLINE long double odd_curvature(long double r) {
  const long double r2 = r * r;
  return r * (r2 * fp::horner_strided<1, 2>(r2, expl_tail));
}

VORN_INLINE long double curvature(long double r) { return even_curvature(r) + odd_curvature(r); }

// e^x - 1, to 2^-67 of 1 for |x| < 2^-20.
VORN_INLINE long double expm1_cubic(long double x) {
  return (x * 0x1.55555555556eeefp-3L + 0x1.0000000000155556p-1L) * x * x + x;
}

// 2^(j/256) * (1 + growth), for |j| <= 128. The result is not normalised.
VORN_INLINE libm_k80_pair times_256th_root(int j, libm_k80_pair growth) {
  const auto& [head, tail] = __libm_expl_table_256[128 + j];
  const auto [hi, error] = fp::fast_two_sum<long double>(head, head * growth.hi);
  return {hi, (error + tail) + (head * growth.lo + tail * (growth.lo + growth.hi))};
}

VORN_INLINE Unscaled<long double> advance_by_256ths(int32_t steps, libm_k80_pair growth) {
  const auto [m, j] = split_steps<256>(steps);
  return {times_256th_root(j, growth), m, steps};
}

// The head of r is a multiple of 2^-31, and so has at most 23 bits.
VORN_INLINE Reduced<long double> reduce_by_256ths(long double x) {
  return reduce_by<fp::round_to_place<-31, long double>>(ln2_by_256, x);
}

// e^x
VORN_INLINE Unscaled<long double> expl_unscaled(Reduced<long double> x) {
  return advance_by_256ths(x.steps, {x.r.hi, curvature(x.r.lo + x.r.hi) + x.r.lo});
}

inline constexpr PowerSeries<long double, 6> exp2l_series = {
    0x1.62e4p-1L,
    {0x1.7f7d1cf79abe5e0ep-20L, 0x1.ebfbdff82c58ea88p-3L, 0x1.c6b08d7049effb8cp-5L,
     0x1.3b2ab6fba4d56e56p-7L, 0x1.5d880577f0745ea4p-10L, 0x1.43091934e461ee24p-13L}};

inline constexpr PowerSeries<long double, 6> exp10l_series = {
    0x1.26bap1L,
    {0x1.1bbb5551582e032ap-15L, 0x1.53524c73cea68876p1L, 0x1.0470591de2ba3df2p1L,
     0x1.2bd7609fd97b20c8p0L, 0x1.142a05592043b376p-1L, 0x1.a7ed78b3926a6cc6p-3L}};

// b^r - 1, where r = parts.hi + parts.lo and parts.hi has at most 15 bits.
template <std::size_t degree>
VORN_INLINE libm_k80_pair growth_of(const PowerSeries<long double, degree>& base, long double r,
                                    libm_k80_pair parts) {
  return {parts.hi * base.log_head, series(r, base.rest) + parts.lo * base.log_head};
}

// b^x, where the head of r is a multiple of 2^-15. The head of the growth is then a multiple of
// 2^-30, and the leading sum is exact as well as the product.
VORN_INLINE Unscaled<long double> power_unscaled(const PowerSeries<long double, 6>& base,
                                                 Reduced<long double> x) {
  const auto [hi, lo] = growth_of(base, x.r.lo + x.r.hi, x.r);
  const auto [m, j] = split_steps<256>(x.steps);
  const auto& [head, tail] = __libm_expl_table_256[128 + j];
  return {{head + head * hi, (head * lo + tail * (lo + hi)) + tail}, m, x.steps};
}

}  // namespace vorn::explog
