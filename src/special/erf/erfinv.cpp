// erfinv(x), the y with erf(y) = x, for -1 < x < 1.
//
// Below 1/8, x S(x^2); up to 7/8, x S_j(x^2 - x_j^2) on 32 pieces; beyond, sqrt(w) S_n(y - n/16)
// with w = -ln(1 - |x|) and y = 1/sqrt(w), on 10 pieces. Each S has its three leading terms as
// pairs with short high parts, and the variable, its square and the result are pairs of 17-bit
// halves and the rest, so that the products of high parts are exact.
#include <vorn/error_gamma.h>

#include <iterator>

#include "explog/log/pair_log.h"
#include "frame/report.h"
#include "special/erf/erfinv_tables.h"
#include "special/erf/inverse_pieces.h"
#include "special/erf/subnormal.h"

namespace vorn::erfs {
namespace {

using fp::Pair;

VORN_INLINE Pair<double> halves(double x) { return short_halves(x); }

constexpr double middle_from = 0.125;
constexpr double tail_from = 0.875;
constexpr double middle_top = 0.765625;
constexpr double middle_width = 3.0 / 128;

// 2x/sqrt(pi) for |x| < 2^-35, scaled so that the halves are normal.
VORN_RARE double erfinv_tiny(double x) {
  if (x == 0) return x;
  const double scaled = x * 0x1p256;
  const auto [xh, xl] = halves(scaled);
  const double hi = xh * erfinv_central.hi[0];
  const double lo = xl * erfinv_central.hi[0] + scaled * erfinv_central.lo[0];
  const double r = hi + lo;
  if (!fp::magnitude_below<0x1p-766>(r)) return r * 0x1p-256;
  return subnormal_once<256>(hi, lo);
}

VORN_INLINE double erfinv_central_case(double x) {
  const auto [xh, xl] = halves(x);
  const double c = xh * xl + xl * x;
  const double z = xh * xh + c;
  const double zh = halves(z).hi;
  const double zl = (xh * xh - zh) + c;
  const auto& s = erfinv_central;
  const double z4 = (z * z) * (z * z);
  const double tail = z * (fp::horner(z, s.lo[1], s.lo[2], s.c[0], s.c[1]) +
                           z4 * fp::horner(z, s.c[2], s.c[3], s.c[4], s.c[5]));
  return product({xh, xl}, x, leading_terms(s, zh, zl, z, tail));
}

VORN_INLINE double erfinv_middle_case(double x) {
  const auto [xh, xl] = halves(x);
  const double c = xh * xl + xl * x;
  const double uh = xh * xh + -middle_top;
  const double ul = ((-middle_top - uh) + xh * xh) + c;
  const auto j = static_cast<unsigned>(uh * (-1 / middle_width));
  const unsigned piece = j < std::size(erfinv_middle) ? j : std::size(erfinv_middle) - 1;
  const double shift = piece * middle_width;
  const double th = uh + shift;
  const double t = th + ul;
  const double thh = halves(th).hi;
  const double tl = ((uh - thh) + shift) + ul;

  const auto& s = erfinv_middle[piece];
  const double t2 = t * t;
  const double t3 = t * t2;
  const double t6 = t3 * t3;
  const auto cubic = [&](double a, double b, double d) { return (a + b * t) + d * t2; };
  const double tail =
      t * ((cubic(s.lo[1], s.lo[2], s.c[0]) + t3 * cubic(s.c[1], s.c[2], s.c[3])) +
           t6 * (cubic(s.c[4], s.c[5], s.c[6]) + t3 * cubic(s.c[7], s.c[8], s.c[9])));
  return product({xh, xl}, x, leading_terms(s, thh, tl, t, tail));
}

VORN_INLINE double erfinv_tail_case(double x) {
  const double sign = fp::sign_bit(x) ? -1.0 : 1.0;
  const double v = 1 - fp::abs(x);  // exact
  // -ln v as a pair whose high part has 17 bits
  const unsigned row = explog::row_of_256(v);
  const auto [mh, ml] = halves(fp::with_exponent(v, 0));
  const Pair<double> reduced = explog::pair_log_reduce({mh, ml}, row);
  const double r = reduced.hi + reduced.lo;
  const auto [lh, ll] =
      explog::pair_log_sum(fp::exponent(v), row, reduced, explog::pair_log_curvature(r));
  const auto [lhh, lhr] = halves(lh);
  const double wh = -lhh;
  const double wl = -(lhr + ll);
  const double w = wh + wl;

  // y = 1/sqrt(w), corrected once
  const double y0 = 1 / fp::sqrt(w);
  const auto [yh, yl] = halves(y0);
  const double y2 = yh * yh;
  const double error = (1 - y2 * wh) - (y2 * wl + (yh * yl + y0 * yl) * w);
  const double y_low = yl + (error * y0) * 0.5;
  // sqrt(w) = w y, with its sign
  const double root_hi = (wh * yh) * sign;
  const double root_lo = (wl * yh + w * y_low) * sign;
  const double root = root_hi + root_lo;

  const auto n = static_cast<unsigned>(16 * yh);
  const double start = n * 0x1p-4;
  const double th = yh - start;  // exact
  const double thh = halves(th).hi;
  const double t = th + y_low;
  const double tl = ((yh - thh) - start) + y_low;

  const auto& s = erfinv_tail[n - 2];
  const double t2 = t * t;
  const double t4 = t2 * t2;
  const double t8 = t4 * t4;
  const double tail = t * (fp::horner(t, s.lo[1], s.lo[2], s.c[0], s.c[1]) +
                           t4 * fp::horner(t, s.c[2], s.c[3], s.c[4])) +
                      t8 * (fp::horner(t, s.c[5], s.c[6], s.c[7], s.c[8]) +
                            t4 * fp::horner(t, s.c[9], s.c[10], s.c[11]));
  const auto [sh, sl] = leading_terms(s, thh, tl, t, tail);
  return root_hi * sh + (sh * root_lo + sl * root);
}

VORN_RARE double erfinv_outside(double x) {
  if (fp::is_nan(x)) return x * x;
  if (fp::abs(x) == 1) return report(Error::erfinv_pole, fp::pole<double>(fp::sign_bit(x)), x);
  return report(Error::erfinv_domain, fp::invalid<double>(), x);
}

}  // namespace

VORN_EXPORT double __libm_erfinv_ex(double x) {
  if (!fp::magnitude_below<1.0>(x)) [[unlikely]]
    return erfinv_outside(x);
  if (fp::magnitude_below<middle_from>(x)) {
    if (fp::magnitude_below<0x1p-35>(x)) [[unlikely]]
      return erfinv_tiny(x);
    return erfinv_central_case(x);
  }
  if (fp::magnitude_below<tail_from>(x)) return erfinv_middle_case(x);
  return erfinv_tail_case(x);
}

VORN_ALIAS(__bwr_erfinv, __libm_erfinv_ex);

// Through the double function, whose reports it shares.
VORN_EXPORT float __libm_erfinvf_ex(float x) { return static_cast<float>(__libm_erfinv_ex(x)); }

VORN_ALIAS(__bwr_erfinvf, __libm_erfinvf_ex);

}  // namespace vorn::erfs
