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

}  // namespace

VORN_EXPORT float __libm_log1pf_ex(float x) { return log1pf_in_double<__libm_log_ex>(x); }
VORN_EXPORT float __bwr_log1pf(float x) { return log1pf_in_double<__bwr_log>(x); }

VORN_EXPORT float __libm_log1pf_e7(float x) {
  const float y = one_plus(x);
  if (fp::magnitude_below<0x1p-24f>(x)) [[unlikely]]
    return lowered(x);
  if (fp::positive_in<fp::min_normal<float>, estimate_limit>(y)) [[likely]]
    return log1pf_by_estimate(x, y, 0);
  if (!fp::positive_in<estimate_limit, fp::infinity<float>>(y)) return log1p_rare(x);
  const float scaled = x * 0x1p-64f;
  return log1pf_by_estimate(scaled, scaled, ln_of_2_to_64);
}

}  // namespace vorn::explog
