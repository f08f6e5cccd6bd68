// ln x = e * ln 2 - ln r + ln(1 + t), or a series in x - 1 between 0.96875 and 1.0625.
#include <vorn/exp_log.h>

#include "explog/log/extended_schemes.h"
#include "explog/log/screen.h"

namespace vorn::explog {
namespace {

// Out of line, like the subnormals, so that the usual path never loads x onto the x87.
VORN_OUT_OF_LINE long double logl_near_one(const long double& x) {
  if (is_one(x)) return 0;
  const long double t = x - 1;
  if (in_narrow_window(x)) return t + narrow_window_curvature(t);
  const auto [hi, lo] = wide_window_ln(t, window_split(t));
  return hi + lo;
}

[[gnu::cold]] VORN_OUT_OF_LINE long double logl_rare(const long double& x) {
  return log_rare<log_errors>(x);
}

}  // namespace

VORN_EXPORT long double __libm_logl_ex(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_logl_ex, x);
  if (!is_positive_finite(x)) [[unlikely]]
    return logl_rare(x);
  if (in_wide_window(x)) return logl_near_one(x);

  const auto [hi, lo] = extended_ln(reduce_extended(x));
  return hi + lo;
}

}  // namespace vorn::explog
