// erfinv(x), the y with erf(y) = x, for -1 < x < 1.
//
// Below 1/8, x S(x^2); up to 7/8, x S_j(x^2 - x_j^2) on 32 pieces; beyond, sqrt(w) S_n(y - n/16)
// with w = -ln(1 - |x|) and y = 1/sqrt(w), on 10 pieces. Each S has its three leading terms as
// pairs with short high parts, and the variable, its square and the result are pairs of 17-bit
// halves and the rest, so that the products of high parts are exact.
#include <vorn/error_gamma.h>

#include <iterator>

#include "explog/kernels.h"
#include "frame/report.h"
#include "special/erf/erfinv_tables.h"
#include "special/erf/inverse_pieces.h"

namespace vorn::special::erf {
namespace {

using fp::Pair;

VORN_INLINE Pair<double> halves(double x) { return short_halves(x); }

constexpr double middle_from = 0.125;
constexpr double tail_from = 0.875;
constexpr double middle_top = 0.765625;
constexpr double middle_width = 3.0 / 128;

VORN_INLINE double erfinv_central_case(double x) {
  return central_case(x, erfinv_central, [](double z) {
    const auto& s = erfinv_central;
    const double z4 = (z * z) * (z * z);
    return z * (fp::horner(z, s.lo[1], s.lo[2], s.c[0], s.c[1]) +
                z4 * fp::horner(z, s.c[2], s.c[3], s.c[4], s.c[5]));
  });
}

VORN_INLINE double erfinv_middle_case(double x) {
  const auto [parts, piece, thh, tl, t] =
      middle_variables(x, middle_top, middle_width, std::size(erfinv_middle));
  const auto& s = erfinv_middle[piece];
  const double t2 = t * t;
  const double t3 = t * t2;
  const double t6 = (t2 * t2) * t2;
  const auto cubic = [&](double a, double b, double d) { return (a + b * t) + d * t2; };
  const double tail =
      t * ((cubic(s.lo[1], s.lo[2], s.c[0]) + t3 * cubic(s.c[1], s.c[2], s.c[3])) +
           t6 * (cubic(s.c[4], s.c[5], s.c[6]) + t3 * cubic(s.c[7], s.c[8], s.c[9])));
  return product(parts, x, leading_terms(s, thh, tl, t, tail));
}

VORN_INLINE double erfinv_tail_case(double x) {
  const double distance = 1 - fp::abs(x);  // exact
  const unsigned row = explog::row_of_256(distance);
  const auto [mh, ml] = halves(fp::with_exponent(distance, 0));
  const Pair<double> reduced = explog::pair_log_reduce({mh, ml}, row);
  const double r = reduced.hi + reduced.lo;
  const auto& c = explog::pair_log_series;
  const double r2 = r * r;
  const double curvature = (c[0] + c[1] * r) * r2 + (((c[2] + c[3] * r) + c[4] * r2) * r2) * r2;
  const auto [lh, ll] = explog::pair_log_sum(fp::exponent(distance), row, reduced, curvature);
  const TailVariables<double> v = tail_variables<16>(lh, ll, fp::sign_bit(x));
  const double t = v.t;
  const auto& s = erfinv_tail[v.n - 2];
  const double t2 = t * t;
  const double t4 = t2 * t2;
  const double t8 = t4 * t4;
  const double tail = t * (fp::horner(t, s.lo[1], s.lo[2], s.c[0], s.c[1]) +
                           t4 * fp::horner(t, s.c[2], s.c[3], s.c[4])) +
                      t8 * (fp::horner(t, s.c[5], s.c[6], s.c[7], s.c[8]) +
                            t4 * fp::horner(t, s.c[9], s.c[10], s.c[11]));
  return tail_product(v, leading_terms(s, v.th, v.tl, t, tail));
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
      return tiny_times_first<short_halves<double>>(
          x, Pair<double>{erfinv_central.hi[0], erfinv_central.lo[0]});
    return erfinv_central_case(x);
  }
  if (fp::magnitude_below<tail_from>(x)) return erfinv_middle_case(x);
  return erfinv_tail_case(x);
}

VORN_ALIAS(__bwr_erfinv, __libm_erfinv_ex);

// Through the double function, whose reports it shares.
VORN_EXPORT float __libm_erfinvf_ex(float x) { return static_cast<float>(__libm_erfinv_ex(x)); }

VORN_ALIAS(__bwr_erfinvf, __libm_erfinvf_ex);

}  // namespace vorn::special::erf
