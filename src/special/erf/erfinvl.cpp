// erfinv(x) for the 80-bit format, with the ranges of erfinv.cpp on finer pieces: below 1/8,
// x S(x^2); up to 7/8, x S_j(x^2 - x_j^2) on 64 pieces; beyond, sqrt(w) S_n(y - n/32) with
// w = -ln(1 - |x|) and y = 1/sqrt(w), on 19 pieces. Halves have 20 bits and the high parts of the
// pieces 22.
#include <vorn/error_gamma.h>

#include <iterator>

#include "explog/log/extended_schemes.h"
#include "frame/report.h"
#include "special/erf/erfinvl_tables.h"
#include "special/erf/inverse_pieces.h"

namespace vorn::erfs {
namespace {

using fp::Pair;
using Long = long double;

VORN_INLINE Pair<Long> halves(Long x) { return short_halves(x); }

constexpr Long middle_top = 0.765625L;
constexpr Long middle_width = 3.0L / 256;

VORN_INLINE Long erfinvl_central_case(Long x) {
  return central_case(x, erfinvl_central, [](Long z) {
    const auto& s = erfinvl_central;
    const Long z2 = z * z;
    return z * (fp::horner(z, s.lo[1], s.lo[2], s.c[0], s.c[1]) +
                z2 * z2 * fp::horner(z, s.c[2], s.c[3], s.c[4], s.c[5], s.c[6]));
  });
}

VORN_INLINE Long erfinvl_middle_case(Long x) {
  const auto [xh, xl] = halves(x);
  const Long c = xh * xl + xl * x;
  const Long uh = -middle_top + xh * xh;
  const Long ul = ((-middle_top - uh) + xh * xh) + c;
  const auto j = static_cast<unsigned>(uh * (-1 / middle_width));
  const unsigned piece = j < std::size(erfinvl_middle) ? j : std::size(erfinvl_middle) - 1;
  const Long shift = piece * middle_width;
  const Long th = uh + shift;
  const Long thh = halves(th).hi;
  const Long tl = ((uh - thh) + shift) + ul;
  const Long t = th + ul;

  const auto& s = erfinvl_middle[piece];
  const Long t2 = t * t;
  const Long tail = t * fp::horner(t, s.lo[1], s.lo[2], s.c[0], s.c[1], s.c[2]) +
                    t2 * t2 * t2 * fp::horner(t, s.c[3], s.c[4], s.c[5], s.c[6], s.c[7], s.c[8]);
  return product({xh, xl}, x, leading_terms(s, thh, tl, t, tail));
}

VORN_INLINE Long erfinvl_tail_case(Long x) {
  const auto [lh, ll] = explog::extended_ln(explog::reduce_extended(1 - fp::abs(x)));
  const TailVariables<Long> v = tail_variables<32>(lh, ll, fp::sign_bit(x));
  const Long t = v.t;
  const auto& s = erfinvl_tail[v.n - 4];
  const Long t2 = t * t;
  const Long t7 = t2 * t2 * t2 * t;
  const Long tail = t * fp::horner(t, s.lo[1], s.lo[2], s.c[0], s.c[1], s.c[2], s.c[3]) +
                    t7 * fp::horner(t, s.c[4], s.c[5], s.c[6], s.c[7], s.c[8], s.c[9], s.c[10]);
  return tail_product(v, leading_terms(s, v.th, v.tl, t, tail));
}

// Also infinities, NaNs and unnormals, which the x87 takes for NaNs.
VORN_RARE Long erfinvl_outside(Long x) {
  if (fp::is_nan(x) || (fp::is_finite(x) && !fp::is_normal(x))) return x * x;
  if (fp::abs(x) == 1) return report(Error::erfinv_pole, fp::pole<Long>(fp::sign_bit(x)), x);
  return report(Error::erfinv_domain, fp::invalid<Long>(), x);
}

}  // namespace

VORN_EXPORT Long erfinvl(Long x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(erfinvl, x);
  if (!fp::magnitude_below<1.0L>(x) || (!fp::is_normal(x) && fp::biased_exponent(x) != 0))
      [[unlikely]]
    return erfinvl_outside(x);
  if (fp::magnitude_below<0.125L>(x)) {
    if (fp::magnitude_below<0x1p-39L>(x)) [[unlikely]]
      return tiny_times_first(x, erfinvl_central);
    return erfinvl_central_case(x);
  }
  if (fp::magnitude_below<0.875L>(x)) return erfinvl_middle_case(x);
  return erfinvl_tail_case(x);
}

}  // namespace vorn::erfs
