// e^x = 2^m * 2^(j/256) * e^r, where x = (256m + j) * ln2/256 + r, |j| <= 128 and |r| <= ln2/512.
//
// The table's heads have 32 bits and the head of r at most 22, so their product is exact, and
// 2^(j/256) * e^r is known to about 73 bits before it is rounded.
#include <vorn/exp_log.h>

#include "explog/exp/range.h"
#include "explog/exp/reductionl.h"

namespace vorn::explog {
namespace {

constexpr long double overflow_limit = 0x1.62e42fefa39ef358p13L;  // ln 2^16384
constexpr long double underflow_limit = 0x1.6441888ed38403dp13L;  // ln 2^16447

[[gnu::noinline]] long double expl_rare(long double x) {
  if (fp::is_invalid_operand(x)) return fp::invalid<long double>();  // as the x87 takes it
  if (fp::magnitude_below<0x1p-67L>(x)) return x + 1;
  if (fp::magnitude_below<1.0L>(x)) return expm1_cubic(x) + 1;
  if (!in_range<underflow_limit, overflow_limit>(x)) return exp_rare_range(exp_errors, x);
  return scale_to_extended(exp_errors, expl_unscaled(reduce_by_256ths(x)), x, ln_subnormal_limit);
}

}  // namespace

VORN_EXPORT long double __libm_expl_ex(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_expl_ex, x);
  if (!fp::magnitude_in<0x1p-20L, 512.0L>(x)) [[unlikely]]
    return expl_rare(x);

  const auto [value, m, steps] = expl_unscaled(reduce_by_256ths(x));
  return (value.hi + value.lo) * fp::pow2<double>(m);
}

}  // namespace vorn::explog
