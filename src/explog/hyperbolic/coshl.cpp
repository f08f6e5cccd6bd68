// cosh x = (e^|x| + e^-|x|) / 2, or an even polynomial near 0. The pairs of extended.h are rounded
// once.
#include <vorn/hyperbolic.h>

#include "explog/hyperbolic/extended.h"

namespace vorn::explog::hyperbolic::extended {
namespace {

[[gnu::noinline]] long double coshl_rare(long double x) {
  if (fp::is_invalid_operand(x)) return fp::invalid<long double>();  // as the x87 takes it
  if (fp::magnitude_below<tiny>(x)) return 1 + fp::abs(x);
  if (fp::magnitude_below<long_series_start>(x)) return 1 + cosh_excess(x);
  if (fp::magnitude_below<table_start>(x)) return rounded(cosh_by_long_series(x));
  if (!fp::magnitude_below<overflow_limit>(x)) return cosh_rare_range(x);
  return half_exp(expand(ln2_by_256, fp::abs(x)));
}

}  // namespace

VORN_EXPORT long double __libm_coshl_ex(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_coshl_ex, x);
  if (!fp::magnitude_in<table_start, falling_negligible>(x)) [[unlikely]]
    return coshl_rare(x);
  return rounded(sum(halves(exponentials(expand(ln2_by_256, fp::abs(x))))));
}

}  // namespace vorn::explog::hyperbolic::extended
