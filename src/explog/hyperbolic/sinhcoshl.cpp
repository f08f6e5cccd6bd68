// sinh x and cosh x from one reduction, with the polynomials and exponentials of extended.h.
#include <vorn/hyperbolic.h>

#include "explog/hyperbolic/extended.h"

namespace vorn::explog::hyperbolic::extended {
namespace {

// Both series gain terms where that of cosh must, an octave before that of sinh would.
VORN_INLINE SinhAndCosh<long double> both_by_short_series(const long double& x) {
  const long double x2 = x * x;
  if (fp::magnitude_below<0x1p-18L>(x)) return {x + sinh_one_term * x2 * x, 1 + cosh_one_term * x2};
  if (fp::magnitude_below<0x1p-11L>(x))
    return {x + fp::horner(x2, sinh_two_terms) * x2 * x, 1 + fp::horner(x2, cosh_two_terms) * x2};
  return {x + series(x2, sinh_four_terms) * x, 1 + series(x2, cosh_four_terms)};
}

[[gnu::noinline]] SinhAndCosh<long double> both_rare(long double x) {
  if (fp::is_invalid_operand(x)) {  // as the x87 takes it
    const long double nan = fp::screened_operand(x);
    return {nan, nan};
  }
  if (fp::magnitude_below<tiny>(x)) return {sinh_of_tiny(x), 1 + fp::abs(x)};
  if (fp::magnitude_below<long_series_start>(x)) return both_by_short_series(x);
  if (fp::magnitude_below<table_start>(x))
    return {rounded(sinh_by_long_series(x)), rounded(cosh_by_long_series(x))};
  if (!fp::magnitude_below<overflow_limit>(x)) return both_rare_range(x);
  const Expansion e = expand(ln2_by_256, fp::abs(x));
  return {half_exp(e, sign_of(x)), half_exp(e)};
}

VORN_INLINE SinhAndCosh<long double> both(const long double& x) {
  if (!fp::magnitude_in<table_start, falling_negligible>(x)) [[unlikely]]
    return both_rare(x);
  const auto e = halves(exponentials(expand(ln2_by_256, fp::abs(x))));
  return {rounded(times(difference(e), sign_of(x))), rounded(sum(e))};
}

}  // namespace

VORN_EXPORT void __libm_sinhcoshl_ex(long double x, long double* sinh_out, long double* cosh_out) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_sinhcoshl_ex, x, sinh_out, cosh_out);
  both(x).store(sinh_out, cosh_out);
}

}  // namespace vorn::explog::hyperbolic::extended
