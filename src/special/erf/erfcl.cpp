// erfc(x) for the 80-bit format, from -6.5 to 107:
//
//   erfc(|x|) = e^(-x^2) factor (1 + P(|x| - origin)) / (|x| + d),
//
// on blocks chosen by the exponent of (1 + |x|)^4. The exponential comes from the extended kernel
// on the exact square of x, and 1/(|x| + d) from one Newton step in pairs. Halves have 32 bits and
// the block factors 16, so the products of high parts are exact.
#include <vorn/error_gamma.h>

#include "explog/exp/kernels.h"
#include "fp/fp.h"
#include "frame/report.h"
#include "special/erf/erfcl_tables.h"

namespace vorn::erfs {
namespace {

using fp::Pair;

constexpr long double last_below_two = -6.5L;
constexpr long double last_computed = 107;
constexpr unsigned first_narrow_block = 3;
constexpr long double unreachable = 0x1p-16382L;

VORN_INLINE Pair<long double> halves(long double x) { return fp::split<32>(x); }

VORN_INLINE Pair<long double> reciprocal(long double y, long double yl) {
  const long double r0 = 1 / (y + yl);
  const auto [rh, rl] = halves(r0);
  const auto [yh, yr] = halves(y);
  const long double ylow = yl + yr;
  const long double p = yh * rh;
  const long double pl = (rl * ylow + ylow * rh) + yh * rl;
  const long double c = 2 - p;
  const long double ce = ((2 - c) - p) - pl;
  const auto [ch, cr] = halves(c);
  const long double cl = cr + ce;
  const long double hi = ch * rh;
  const long double lo = (cl * rl + rh * cl) + rl * ch;
  const auto [h, hr] = halves(hi);
  return {h, hr + lo};
}

VORN_INLINE long double erfcl_polynomial(const long double (&c)[16], long double z) {
  const long double z2 = z * z;
  return z * fp::horner_strided<1, 2>(z2, c) + fp::horner_strided<0, 2>(z2, c);
}

struct ScaledPair {
  Pair<long double> value;
  long double scale;
};

VORN_INLINE ScaledPair erfc_of_magnitude(long double ax) {
  const long double u = 1 + ax;
  const unsigned k = fp::biased_exponent(u * (u * (u * u))) - fp::Format<long double>::bias;
  const auto& [origin, factor, c] = erfcl_blocks[k];

  // e^(-x^2), on the exact square
  const auto [xh, xl] = halves(ax);
  libm_k80_pair e = {-(xh * xh), -(xh * xl) - xl * ax};
  const int m = fp::convert_rounding(__libm_expl_k80(&e, &e));
  long double scale = 0;
  if (m > -16300) {
    scale = fp::pow2<long double>(m);
  } else {
    scale = fp::pow2<long double>(m + 400);
    e = {e.hi * 0x1p-400L, e.lo * 0x1p-400L};
  }
  const auto [eh, er] = halves(e.hi);
  const long double el = er + e.lo;

  const long double d = k < first_narrow_block ? 0.875L : 0.625L;
  const auto [y, yl] = fp::two_sum(ax, d);
  const auto [rh, rl] = reciprocal(y, yl);

  const long double p = erfcl_polynomial(c, ax - origin);
  const auto [f, fe] = fp::fast_two_sum(1.0L, p);
  const auto [fh, fr] = halves(f);
  const long double fl = fr + fe;

  const long double g1 = fh * factor;
  const long double g2 = fl * factor;
  const auto [gh, gr] = halves(g1);
  const long double gl = gr + g2;

  const long double h1 = eh * gh;
  const long double h2 = (gh * el + eh * gl) + gl * el;
  const auto [hh, hr] = halves(h1);
  const long double hl = hr + h2;

  return {{hh * rh, (hh * rl + rh * hl) + rl * hl}, scale};
}

VORN_INLINE long double erfcl_positive(long double x) {
  const auto [value, scale] = erfc_of_magnitude(x);
  long double v = (value.hi + value.lo) * scale;
  if (fp::is_subnormal(v) && !fp::magnitude_below<0x1p-16397L>(v)) {
    // The high half scales exactly, so the result is rounded once.
    const auto [hh, hr] = halves(value.hi);
    v = hh * scale + (hr + value.lo) * scale;
  }
  if (x >= erfcl_subnormal_from) [[unlikely]] {
    fp::raise_underflow<long double>();
    return report(Error::erfc_underflow, v, x);
  }
  return v;
}

}  // namespace

VORN_EXPORT long double erfcl(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(erfcl, x);

  // Infinities, NaNs and unnormals, which the x87 takes for NaNs.
  if (!fp::is_normal(x) && fp::biased_exponent(x) != 0) [[unlikely]]
    return fp::is_infinite(x) ? fp::sign_bit(x) ? 2 : 0 : x * 1.0f;
  if (x == 0) return 1;
  if (x >= erfcl_one_below && x <= erfcl_one_above) return 1 - fp::opaque(unreachable);
  if (x > last_computed) [[unlikely]]
    return report(Error::erfc_underflow, fp::underflow<long double>(), x);
  if (x < last_below_two) return 2 - fp::opaque(unreachable);

  if (x > 0) return erfcl_positive(x);
  const auto [value, scale] = erfc_of_magnitude(-x);
  const long double a = 2 - value.hi * scale;
  return a + (((2 - a) - value.hi * scale) - value.lo * scale);
}

}  // namespace vorn::erfs
