// cosh x = (e^|x| + e^-|x|) / 2.
//
// Near 0 it is an even polynomial. For a large |x| the second exponential does not count. The three
// algorithms are those of by128ths.h, taylor.h and fused.h.
#include <vorn/hyperbolic.h>

#include "explog/hyperbolic/by128ths.h"
#include "explog/hyperbolic/fused.h"
#include "explog/hyperbolic/taylor.h"

namespace vorn::explog::hyperbolic {

// Three double versions of cosh sort |x| into bands, testing the common one first. Mid-range
// values sum both halved exponentials, larger ones keep only the rising one, and overflow,
// infinities and NaNs end in cosh_rare_range. Outside its window __libm_cosh_l9 defers to
// __libm_cosh_e7.
VORN_EXPORT double __libm_cosh_ex(double x) {
  using namespace by128ths;
  if (fp::magnitude_in<cosh_series_end, falling_negligible>(x)) [[likely]]
    return rounded(sum(halves(exponentials<Head::rounded>(fp::abs(x)))));
  // |x| stands in for the far smaller x^2/2, so rounding upward still leaves 1; a zero gives
  // exactly 1.
  if (fp::magnitude_below<tiny>(x)) return 1 + fp::abs(x);
  if (fp::magnitude_below<cosh_series_end>(x)) return 1 + cosh_excess(x);
  if (fp::magnitude_below<overflow_limit>(x)) return half_exp(fp::abs(x));
  return cosh_rare_range(x);
}
VORN_ALIAS(__bwr_cosh, __libm_cosh_ex);

VORN_EXPORT double __libm_cosh_e7(double x) {
  using namespace taylor;
  constexpr double series_end = 0.125;
  if (fp::magnitude_in<series_end, falling_negligible>(x)) [[likely]] {
    // For |x| = 1, 128/ln 2 = 184.66 gives steps = 185 and offset = -0.34.
    const auto [steps, offset] = position_of<128>(fp::abs(x));
    const auto node = halves_at(steps);
    const auto [hi, lo] = sum(node);
    return hi +
           ((lo + growth<-1>(offset).of(node.falling.hi)) + growth<1>(offset).of(node.rising.hi));
  }
  // Here x^2/2 is below 2^-53, half an ulp of 1.
  if (fp::magnitude_below<0x1p-26>(x)) {
    fp::raise_inexact();  // even for a zero
    return 1;
  }
  if (fp::magnitude_below<series_end>(x)) return 1 + (0.5 * (x * x) + cosh_higher_terms(x * x));
  if (!fp::magnitude_below<overflow_certain>(x)) return cosh_rare_range(x);
  // Some arguments below overflow_certain may still overflow, so the result itself is tested.
  return checked(Error::cosh_overflow, half_exp(fp::abs(x)), x);
}

VORN_EXPORT VORN_AVX double __libm_cosh_l9(double x) {
  if (!fused::in_window(x)) [[unlikely]]
    return __libm_cosh_e7(x);
  const auto [node, gain, loss] = fused::terms_of(fp::abs(x));
  // The rising head must come first, being the larger, for error to be exact.
  const auto [hi, error] = fp::fast_two_sum(node.rising.hi, node.falling.hi);
  return hi + (((gain - loss) + error) + (node.rising.lo + node.falling.lo));
}

}  // namespace vorn::explog::hyperbolic
