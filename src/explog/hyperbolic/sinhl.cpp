// sinh x = sign(x) * (e^|x| - e^-|x|) / 2, or an odd polynomial where that would cancel. The pairs
// of extended.h are rounded once.
#include <vorn/hyperbolic.h>

#include "explog/hyperbolic/extended.h"

namespace vorn::explog::hyperbolic::extended {
namespace {

[[gnu::noinline]] long double sinhl_rare(long double x) {
  if (fp::is_invalid_operand(x)) return fp::invalid<long double>();  // as the x87 takes it
  if (fp::magnitude_below<tiny>(x)) return sinh_of_tiny(x);
  if (fp::magnitude_below<long_series_start>(x)) return x + sinh_excess(x);
  if (fp::magnitude_below<table_start>(x)) return rounded(sinh_by_long_series(x));
  if (!fp::magnitude_below<overflow_limit>(x)) return sinh_rare_range(x);
  return half_exp(expand(ln2_by_256, fp::abs(x)), sign_of(x));
}

}  // namespace

VORN_EXPORT long double __libm_sinhl_ex(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_sinhl_ex, x);
  if (!fp::magnitude_in<table_start, falling_negligible>(x)) [[unlikely]]
    return sinhl_rare(x);
  return rounded(difference(halves(exponentials(expand(ln2_by_256, fp::abs(x))), fp::sign_bit(x))));
}

}  // namespace vorn::explog::hyperbolic::extended
