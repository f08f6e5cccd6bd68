// ln(1 + x). A double has room for the bits of x that a float sum would lose.
#include <vorn/exp_log.h>

#include "explog/log/float_schemes.h"
#include "explog/slivers.h"

namespace vorn::explog {
namespace {

template <double (*double_log)(double)>
VORN_INLINE float log1pf_in_double(float x) {
  const double wide = x;
  if (fp::is_nan(x) || wide <= -1) [[unlikely]]
    return log1p_rare(x);
  if (!fp::magnitude_below<0x1p-28>(wide)) return static_cast<float>(double_log(wide + 1));
  return lowered(x);
}

// The rounded sum y only chooses r: t = x * r + (r - 1), with 2^-e folded into r.
VORN_INLINE float log1pf_by_estimate(float x, float y, double offset) {
  const int e = fp::exponent(y);
  const GridPoint point = grid_point<8>(y);
  const double r = fp::add_to_exponent(point.r, -e);
  return static_cast<float>(estimate_ln(estimate_terms(e, point.row, x * r + (r - 1), offset)));
}

// x - x^2/2 + x^3/3 - x^4/4 for 2^-24 <= |x| < 2^-12, as a double pair to nearest, rounded once
// into the float in the caller's direction, which the double sum's rounding in the same direction
// does not change: for a directed rounding, where the value may lie just inside a power of two by
// less than the estimate errs, as at x = 2^-k + 2^-2k-1, where it is 2^-k - 2^-3k/6. The square is
// exact, and so is the first sum; the tail errs by less than 2^-100 of x and the terms beyond it
// are below 2^-60 of x, far inside 2^-2k/6 of it.
VORN_INLINE fp::Pair<double> beside_power_pair(double x) {
  const double square = x * x;
  const auto [hi, lo] = fp::two_sum(x, -0.5 * square);
  return {hi, lo + square * (x * 0x1.5555555555555p-2 - 0.25 * square)};
}

VORN_RARE float log1pf_beside_power(float x) {
  const auto [hi, lo] = fp::in_nearest<beside_power_pair>(static_cast<double>(x));
  return static_cast<float>(hi + lo);
}

}  // namespace

VORN_EXPORT float __libm_log1pf_ex(float x) { return log1pf_in_double<__libm_log_ex>(x); }
VORN_EXPORT float __bwr_log1pf(float x) { return log1pf_in_double<__bwr_log>(x); }

VORN_EXPORT float __libm_log1pf_e7(float x) {
  const float y = one_plus(x);
  if (fp::magnitude_below<0x1p-12f>(x)) [[unlikely]] {
    if (fp::magnitude_below<0x1p-24f>(x)) return lowered(x);
    if (fp::is_directed()) return log1pf_beside_power(x);
  }
  if (fp::positive_in<fp::min_normal<float>, estimate_limit>(y)) [[likely]]
    return log1pf_by_estimate(x, y, 0);
  if (!fp::positive_in<estimate_limit, fp::infinity<float>>(y)) return log1p_rare(x);
  const float scaled = x * 0x1p-64f;
  return log1pf_by_estimate(scaled, scaled, ln_of_2_to_64);
}

}  // namespace vorn::explog
