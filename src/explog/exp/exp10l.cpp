// 10^x = 2^m * 2^(j/256) * 10^r, where x = (256m + j) * log10(2)/256 + r.
//
// The head of r is a multiple of 2^-15, so its products with the heads of ln10 and of the table's
// rows are exact. Below 2^-8 the result is a polynomial whose degree grows with |x|.
#include <vorn/exp_log.h>

#include "explog/exp/exact_powers.h"
#include "explog/exp/range.h"
#include "explog/exp/reductionl.h"

namespace vorn::explog {
namespace {

constexpr long double overflow_limit = 0x1.34413509f79fef32p12L;   // log10 2^16384
constexpr long double underflow_limit = 0x1.3570a53a2d6fb0ap12L;   // log10 2^16447
constexpr long double subnormal_limit = -0x1.343793004f50323p12L;  // log10 2^-16382

constexpr Step<double> log10_2_by_256 = {0x1.a934f0979a371p9, 0x1.3441350ap-10,
                                         -0x1.0c0219dc1da99p-47};

VORN_INLINE Unscaled<long double> exp10l_unscaled(long double x) {
  constexpr auto shorten = fp::round_to_place<-15, long double>;
  return power_unscaled(exp10l_series, reduce_by<shorten>(log10_2_by_256, x));
}

constexpr long double quadratic[] = {1, 0x1.26bb1bbb55516052p1L, 0x1.53524c73cea691d4p1L};

constexpr long double quartic[] = {0x1.26bb1bbb5551582ep1L, 0x1.53524c73cea68874p1L,
                                   0x1.0470591ef6f445dcp1L, 0x1.2bd760a1177e593ep0L};

constexpr PowerSeries<long double, 8> octic = {
    0x1.26bcp1L,
    {-0x1.c889555d4fa456a8p-16L, 0x1.53524c73cea68876p1L, 0x1.0470591de2ca4632p1L,
     0x1.2bd7609fd98c44fcp0L, 0x1.1429ffd1d1a1e672p-1L, 0x1.a7ed70847785199ap-3L,
     0x1.16e508d62ee7047cp-4L, 0x1.4116dfa9c73aa3bcp-6L}};

// |x| < 2^-8
long double exp10l_small(long double x) {
  if (fp::magnitude_below<0x1p-67L>(x)) return x + 1;
  if (fp::magnitude_below<0x1p-26L>(x)) return fp::horner(x, quadratic);
  if (fp::magnitude_below<0x1p-15L>(x)) return series(x, quartic) + 1;
  const auto [hi, lo] = growth_of(octic, x, fp::split_at_place<-15>(x));
  return (1 + hi) + lo;
}

[[gnu::noinline]] long double exp10l_rare(long double x) {
  if (fp::is_invalid_operand(x)) return fp::invalid<long double>();  // as the x87 takes it
  if (fp::magnitude_below<1.0L>(x)) return exp10l_small(x);
  if (!in_range<underflow_limit, overflow_limit>(x)) return exp_rare_range(exp10_errors, x);
  return scale_to_extended(exp10_errors, exp10l_unscaled(x), x, subnormal_limit);
}

}  // namespace

VORN_EXPORT long double __libm_exp10l_ex(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_exp10l_ex, x);
  if (!fp::magnitude_in<0x1p-8L, 256.0L>(x)) [[unlikely]]
    return exp10l_rare(x);
  if (const int n = small_integer<last_exact_decade<long double>>(x); n > 0)
    return powers_of_ten<long double>[n];

  const auto [value, m, steps] = exp10l_unscaled(x);
  return (value.hi + value.lo) * fp::pow2<double>(m);
}

}  // namespace vorn::explog
