// erfcx(x) for a float, as erfcx.cpp computes it for doubles, with blocks of degree 9 and a
// rational function of 1/x^2 in the asymptotic range. The one rounding to float comes last, and
// for negative x follows a computation in round-to-nearest.
#include <vorn/error_gamma.h>

#include "frame/report.h"
#include "special/erf/erfcx_tables.h"
#include "special/erf/tails.h"

namespace vorn::special::erf {
namespace {

// Beyond this 1/(x sqrt(pi)) is within 1/(2 x^2) < 2^-27.3 of erfcx(x), a tenth of a float's
// last place.
constexpr double rational_below = 9160;

// (1/x) (1/sqrt(pi) - s P(s)/Q(s)), for s = 1/x^2.
VORN_INLINE double erfcxf_asymptotic(double x) {
  const double x2 = x * x;  // exact
  const auto [sh, sl] = refined_reciprocal({x2, 0});
  const double s = sl + sh;
  const double n = fp::horner(s, erfcxf_correction_p);
  const double dp = fp::horner_strided<1, 1>(s, erfcxf_correction_q);
  const auto [d, d_error] = fp::two_sum(sh * dp, erfcxf_correction_q[0]);
  const auto [rh, rl] = refined_reciprocal({d, sl * dp + d_error});
  const double qh = (sh * n) * rh;
  const double ql = (rl * (sl * n) + rh * (sl * n)) + (sh * n) * rl;
  const auto [ch, c_error] = fp::two_sum(inverse_root_pi.hi, -qh);
  const double cl = (c_error + inverse_root_pi.lo) - ql;
  const auto [yh, yl] = refined_reciprocal({x, 0});
  return ((yl * cl + yl * ch) + yh * cl) + ch * yh;
}

VORN_INLINE double erfcxf_far(double x) {
  const auto [yh, yl] = refined_reciprocal({x, 0});
  const auto [ph, pl] = inverse_root_pi;
  return ((pl * yl + yh * pl) + yl * ph) + ph * yh;
}

}  // namespace

VORN_EXPORT float __libm_erfcxf_ex(float x) {
  if (fp::is_nan(x)) [[unlikely]]
    return x * x;
  const double wide = x;
  if (fp::magnitude_below<0x1p-70>(wide)) return static_cast<float>(1 - wide);
  // Beyond the cut the value overflows; -infinity gives infinity itself.
  if (x <= erfcxf_overflow_from) [[unlikely]]
    return report(Error::erfcx_overflow,
                  fp::is_infinite(x) ? fp::pole<float>() : fp::overflow<float>(), x);
  if (wide >= erfcx_asymptotic_from) {
    if (wide < rational_below) return static_cast<float>(erfcxf_asymptotic(wide));
    return fp::is_infinite(x) ? 0 : static_cast<float>(erfcxf_far(wide));
  }
  if (x < 0) return static_cast<float>(fp::in_nearest<erfcx_of_negative<erfcxf_blocks>>(wide));
  const Pair<double> positive = evaluate_tail(erfcxf_blocks[tail_block_index(wide)], wide);
  return static_cast<float>(positive.hi + positive.lo);
}

VORN_ALIAS(__bwr_erfcxf, __libm_erfcxf_ex);

}  // namespace vorn::special::erf
