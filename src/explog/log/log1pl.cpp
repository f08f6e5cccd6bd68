// ln(1 + x). From |x| = 1/16 on, it is the logarithm of 1 + x held as an exact pair. Below that it
// is a series in x, whose degree falls with the size of x.
#include <vorn/exp_log.h>

#include "explog/log/extended_schemes.h"
#include "explog/log/screen.h"
#include "explog/slivers.h"

namespace vorn::explog {
namespace {

// For the sum of a short head and a tail, below 2^75.
VORN_INLINE ExtendedReduction reduce_pair(long double head, long double tail) {
  const long double sum = head + tail;
  const int e = fp::exponent(sum);
  const unsigned row = row_of_256(sum);
  const long double r = __libm_rcp_table_256[row] * fp::pow2(-e);
  return {e, row, {head * r - 1, tail * r}};
}

// -1/2 < x < 2^32: the 1 joins the head of x.
VORN_INLINE ExtendedReduction reduce_moderate(long double x) {
  const auto [hi, lo] = fp::split_by_multiple<48>(x);
  return reduce_pair(hi + 1, lo);
}

// x <= -1/2, where 1 + x is exact, or x >= 2^32, where the 1 joins the tail or does not count.
VORN_INLINE ExtendedReduction reduce_outlying(const long double& x) {
  if (fp::sign_bit(x)) return reduce_extended(x + 1);
  if (!fp::magnitude_below<0x1p74L>(x)) return reduce_extended(x);
  const auto [hi, lo] = fp::split_by_multiple<24>(x);
  return reduce_pair(hi, lo + 1);
}

VORN_INLINE long double from_reduced(const ExtendedReduction& reduced) {
  const auto [hi, lo] = extended_ln(reduced);
  return hi + lo;
}

// 2^-14 <= |x| < 2^-4
long double log1pl_of_degree_15(long double x) {
  static constexpr WindowSeries series = {
      -0x1.e6aad7dbe68e7036p-71L, 0x1.5555555555555c16p-14L, -0x1.fffffffffffffb9p-3L,
      0x1.99999999999989b6p-3L,   -0x1.555555555585354cp-3L, 0x1.2492492492bc7b0ap-3L,
      -0x1.fffffffe3849dcep-4L,   0x1.c71c71c3ddee51acp-4L,  -0x1.99999df2af3dc356p-4L,
      0x1.745d1daa7ba836f8p-4L,   -0x1.554fa61d6f1e8654p-4L, 0x1.3b0cab2c5d37f06ap-4L,
      -0x1.2859e38e0d431cd2p-4L,  0x1.151a2f107dd7ff5cp-4L};
  const libm_k80_pair parts = window_split(x);
  const libm_k80_pair factor = window_factor(x, parts, series);
  const auto [head, error] = fp::fast_two_sum(parts.hi, factor.hi * parts.hi);
  return head + (((factor.hi * parts.lo + x * factor.lo) + parts.lo) + error);
}

// 2^-25 <= |x| < 2^-14
long double log1pl_of_degree_5(long double x) {
  constexpr long double c[] = {-0x1.ffffffffffffffcap-2L, 0x1.55555555555554dep-2L,
                               -0x1.0000000d5555554p-2L, 0x1.999999b99a71dbaap-3L};
  const long double x2 = x * x;
  return x + (fp::horner_strided<1, 2>(x2, c) * x2 + fp::horner_strided<0, 2>(x2, c) * x) * x;
}

// |x| < 2^-4
[[gnu::noinline]] long double log1pl_small(long double x) {
  if (!fp::magnitude_below<0x1p-14L>(x)) return log1pl_of_degree_15(x);
  if (!fp::magnitude_below<0x1p-25L>(x)) return log1pl_of_degree_5(x);
  if (!fp::magnitude_below<0x1p-38L>(x))
    return x + fp::horner(x, -0x1.0000000000002p-1L, 0x1.555555555555a222p-2L) * x * x;
  if (!fp::magnitude_below<0x1p-75L>(x)) {
    fp::raise_inexact<long double>();  // the sum can be exact
    return x + -0.5L * x * x;
  }
  return lowered(x);
}

}  // namespace

VORN_EXPORT long double __libm_log1pl_ex(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_log1pl_ex, x);
  if (fp::magnitude_below<0x1p-4L>(x)) return log1pl_small(x);
  if (!fp::is_normal(x) || fp::bits(x) >= fp::bits(-1.0L)) [[unlikely]]
    return log1p_rare(x);

  if (fp::magnitude_below<0x1p32L>(x) && fp::bits(x) < fp::bits(-0.5L))
    return from_reduced(reduce_moderate(x));
  return from_reduced(reduce_outlying(x));
}

}  // namespace vorn::explog
