// erfcx(x) = e^(x^2) erfc(x), which falls like 1/(x sqrt(pi)) for large x and grows like 2 e^(x^2)
// for negative x: the form of erfc that does not underflow.
//
// A block polynomial in pairs gives erfcx(|x|) up to about 25.9, where the asymptotic series
// 1/(x sqrt(pi)) (1 - u + 3u^2 - 15u^3 + ...), u = 1/(2x^2), takes over; from 2^33 on its first
// term alone is enough. For x < 0 the result is 2 e^(x^2) - erfcx(|x|).
#include <vorn/error_gamma.h>

#include "frame/report.h"
#include "special/erf/erfcx_tables.h"
#include "special/erf/tails.h"

namespace vorn::special::erf {
namespace {

constexpr double series_below = 0x1p33;

VORN_INLINE double erfcx_series(double x) {
  const auto [rh, rl] = refined_reciprocal(fp::split<27>(x));
  const double r = rl + rh;
  const double u = (0.5 * r) * r;
  // Two terms at a time, up to u^7, while they change the sum.
  double sum = -u;
  double term = -u;
  double c = 3;
  for (int round = 0; round < 3; ++round) {
    const double before = sum;
    term *= -(c * u);
    sum += term;
    term *= -((2 + c) * u);
    const double next = sum + term;
    if (next == before) break;
    sum = next;
    c += 4;
  }
  const auto [ph, pr] = fp::split<27>(inverse_root_pi.hi);
  const double pl = pr + inverse_root_pi.lo;
  return rh * ph + ((rl * ph) + r * (pl + inverse_root_pi.hi * sum));
}

// 1/(x sqrt(pi)), scaled so that 1/x is normal. A subnormal result is rounded twice.
VORN_INLINE double erfcx_far(double x) {
  const auto [rh, rl] = refined_reciprocal(fp::split<27>(x * 0x1p-512));
  const auto [ph, pr] = fp::split<27>(inverse_root_pi.hi);
  const double pl = pr + inverse_root_pi.lo;
  const double result = ((ph * rh) + ((rl * pl + ph * rl) + rh * pl)) * 0x1p-512;
  // The scaling may be exact where the value is not.
  fp::raise_underflow_if_tiny(result);
  return result;
}

}  // namespace

VORN_EXPORT double __libm_erfcx_ex(double x) {
  if (fp::is_nan(x)) [[unlikely]]
    return x * x;
  if (fp::magnitude_below<0x1p-70>(x)) return 1 - x;
  // Beyond the cut the value overflows; -infinity gives infinity itself.
  if (x <= erfcx_overflow_from) [[unlikely]]
    return report(Error::erfcx_overflow,
                  fp::is_infinite(x) ? fp::pole<double>() : fp::overflow<double>(), x);
  if (x >= erfcx_asymptotic_from) {
    if (x < series_below) return erfcx_series(x);
    return fp::is_infinite(x) ? 0 : erfcx_far(x);
  }
  // In a directed rounding, the pair arithmetic beside overflow would cost two ulps.
  if (x < 0) return fp::in_nearest<erfcx_of_negative<erfcx_blocks>>(x);
  const Pair<double> positive = evaluate_tail(erfcx_blocks[tail_block_index(x)], x);
  return positive.hi + positive.lo;
}

VORN_ALIAS(__bwr_erfcx, __libm_erfcx_ex);

}  // namespace vorn::special::erf
