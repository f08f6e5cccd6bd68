// 2^x = 2^m * 2^(j/256) * 2^r, where x = m + j/256 + r exactly and |r| <= 1/512.
//
// The head of r is a multiple of 2^-15, so its products with the heads of ln2 and of the table's
// rows are exact.
#include <vorn/exp_log.h>

#include "explog/exp/range.h"
#include "explog/exp/reductionl.h"

namespace vorn::explog {
namespace {

constexpr long double overflow_limit = 16384;
constexpr long double underflow_limit = 0x1.00fdfffffffffffep14L;  // just below 16447.5
constexpr long double subnormal_limit = -16382;

VORN_INLINE Unscaled<long double> exp2l_unscaled(long double x) {
  const auto [n, steps] = fp::round_by_shifter(x * 256);
  return power_unscaled(exp2l_series, {steps, fp::split_at_place<-15>(x - n * 0x1p-8)});
}

[[gnu::noinline]] long double exp2l_rare(long double x) {
  if (fp::is_invalid_operand(x)) return fp::invalid<long double>();  // as the x87 takes it
  static constexpr long double quartic[] = {0x1.62e42fefa39ef358p-1L, 0x1.ebfbdff82c58ea86p-3L,
                                            0x1.c6b08d712480f7b2p-5L, 0x1.3b2ab6fc321fcf5ap-7L};
  if (fp::magnitude_below<0x1p-67L>(x)) return x + 1;
  if (fp::magnitude_below<1.0L>(x)) return series(x, quartic) + 1;
  if (!in_range<underflow_limit, overflow_limit>(x)) return exp_rare_range(exp2_errors, x);
  return scale_to_extended(exp2_errors, exp2l_unscaled(x), x, subnormal_limit);
}

}  // namespace

VORN_EXPORT long double __libm_exp2l_ex(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_exp2l_ex, x);
  if (!fp::magnitude_in<0x1p-14L, 512.0L>(x)) [[unlikely]]
    return exp2l_rare(x);

  const auto [value, m, steps] = exp2l_unscaled(x);
  return (value.hi + value.lo) * fp::pow2<double>(m);
}

}  // namespace vorn::explog
