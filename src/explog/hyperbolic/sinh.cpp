// sinh x = sign(x) * (e^|x| - e^-|x|) / 2.
//
// Near 0, where the difference would cancel, it is an odd polynomial. For a large |x| the second
// exponential does not count. The three algorithms are those of by128ths.h, taylor.h and fused.h.
#include <vorn/hyperbolic.h>

#include "explog/hyperbolic/by128ths.h"
#include "explog/hyperbolic/fused.h"
#include "explog/hyperbolic/taylor.h"

namespace vorn::explog::hyperbolic {

// The order of the tests matters: each branch relies on those above it having failed. NaN fails
// them all and so ends in sinh_rare_range, along with arguments from overflow_limit on.
VORN_EXPORT double __libm_sinh_ex(double x) {
  using namespace by128ths;
  if (fp::magnitude_in<sinh_series_end, falling_negligible>(x)) [[likely]]
    return rounded(difference(halves(exponentials<Head::rounded>(fp::abs(x)), fp::sign_bit(x))));
  if (fp::magnitude_below<tiny>(x)) return sinh_of_tiny(x);
  if (fp::magnitude_below<sinh_series_end>(x)) return x + sinh_excess(x);
  if (fp::magnitude_below<overflow_limit>(x)) return fp::copy_sign(half_exp(fp::abs(x)), x);
  return sinh_rare_range(x);
}
VORN_ALIAS(__bwr_sinh, __libm_sinh_ex);

VORN_EXPORT double __libm_sinh_e7(double x) {
  using namespace taylor;
  if (fp::magnitude_in<sinh_series_end, falling_negligible>(x)) [[likely]] {
    const auto [steps, offset] = position_of<128>(fp::abs(x));
    const auto node = halves_at(steps, fp::sign_bit(x));
    const auto [hi, lo] = difference(node);
    const Growth gain = growth<1>(offset);
    // The falling half changes by falling * (e^-r - 1) = -falling * r * (1 + bend), and sinh
    // subtracts that change. Taking the positive r from gain absorbs both minus signs, so the loss
    // is added below.
    const Growth loss = {gain.r, growth<-1>(offset).bend};
    // Small terms are summed first and hi comes last, so the final addition makes nearly all of
    // the rounding error.
    return hi + ((lo + loss.of(node.falling.hi)) + gain.of(node.rising.hi));
  }
  if (fp::magnitude_below<sinh_tiny>(x)) return sinh_of_tiny(x);
  if (fp::magnitude_below<sinh_series_end>(x)) return sinh_by_series(x);
  if (!fp::magnitude_below<overflow_certain>(x)) return sinh_rare_range(x);
  // sinh passes the largest double near |x| = 710.5, inside this range that ends at 768, so the
  // result goes through checked.
  return checked(Error::sinh_overflow, half_exp(fp::abs(x), fp::sign_bit(x)), x);
}

VORN_EXPORT VORN_AVX double __libm_sinh_l9(double x) {
  if (!fused::in_window(x)) [[unlikely]]
    return __libm_sinh_e7(x);
  const auto [node, gain, loss] = fused::terms_of(fp::abs(x));
  // Working on |x| keeps rising.hi the larger operand, as fast_two_difference requires.
  const auto [hi, error] = fp::fast_two_difference(node.rising.hi, node.falling.hi);
  return fp::copy_sign(hi + (((gain + loss) + error) + (node.rising.lo - node.falling.lo)), x);
}

}  // namespace vorn::explog::hyperbolic
