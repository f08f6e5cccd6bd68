// erfc(x) = 1 - erf(x), without the cancellation.
//
// For |x| below 2^(3/2) - 1 a block gives erfc(|x|) itself; beyond, e^(x^2) erfc(|x|), which falls
// only like 1/(|x| sqrt(pi)), and the result is that times e^(-x^2). Both are pairs, so that
// erfc(x) = 2 - erfc(-x) for negative x loses nothing, and a subnormal result is rounded once.
#include <vorn/error_gamma.h>

#include "frame/report.h"
#include "special/erf/erfc_tables.h"
#include "special/erf/tails.h"

namespace vorn::special::erf {
namespace {

constexpr double scale_down = 0x1p-200;

// 2 - (hi + lo) 2^m, rounded once.
VORN_INLINE double two_minus(Pair<double> value, double scale) {
  const double h = -(value.hi * scale);
  const double l = -(value.lo * scale);
  const auto [a, a_error] = fp::fast_two_sum(2.0, h);
  const auto [b, b_error] = fp::two_sum(a, l);
  return b + (a_error + b_error);
}

}  // namespace

VORN_EXPORT double __libm_erfc_ex(double x) {
  if (!fp::is_finite(x)) [[unlikely]]
    return fp::is_nan(x) ? x * x : fp::sign_bit(x) ? 2 : 0;
  if (fp::magnitude_below<0x1p-70>(x)) return 1 - x;
  if (x <= erfc_two_below) return 2 - fp::opaque(scale_down);
  if (x >= erfc_zero_from) [[unlikely]]
    return report(Error::erfc_underflow, fp::underflow<double>(), x);

  const double ax = fp::abs(x);
  const unsigned k = tail_block_index(ax);
  Pair<double> value;
  int m = 0;
  if (k >= first_scaled_block) {
    // The exponential comes first, so that its chain of operations runs beside the tail's.
    const fp::Scaled<Pair<double>> e = exp_of_square<-1.0>(x);
    value = times_exp(evaluate_tail(erfc_blocks[k], ax), e.value);
    m = e.exponent;
  } else {
    value = evaluate_tail(erfc_blocks[k], ax);
  }
  if (x < 0) return two_minus(value, fp::pow2(m));
  if (x < erfc_subnormal_from) return (value.lo + value.hi) * fp::pow2(m);
  return to_subnormal(value, m);
}

VORN_ALIAS(__bwr_erfc, __libm_erfc_ex);

}  // namespace vorn::special::erf
