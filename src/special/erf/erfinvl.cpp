// erfinv(x) for the 80-bit format, with the ranges of erfinv.cpp on finer pieces: below 1/8,
// x S(x^2); up to 7/8, x S_j(x^2 - x_j^2) on 64 pieces; beyond, sqrt(w) S_n(y - n/32) with
// w = -ln(1 - |x|) and y = 1/sqrt(w), on 19 pieces. Halves have 20 bits and the high parts of the
// pieces 22.
#include <vorn/error_gamma.h>

#include <iterator>

#include "explog/kernels.h"
#include "frame/report.h"
#include "special/erf/erfinvl_tables.h"
#include "special/erf/inverse_pieces.h"

namespace vorn::special::erf {
namespace {

using fp::Pair;
using Long = long double;

VORN_INLINE Pair<Long> halves(Long x) { return short_halves(x); }

// The tiny range's halves of x: 32 bits, against the 30 of its sqrt(pi)/2.
VORN_INLINE Pair<Long> long_halves(Long x) { return fp::split_by_products<32>(x); }

constexpr Long middle_top = 0.765625L;
constexpr Long middle_width = 3.0L / 256;

// The leading terms hi0 + hi1 th + hi2 th^2 of a piece as a short head and the rest, which adds
// `low`, all the other terms.
template <int degree>
VORN_INLINE Pair<Long> leading_sum(const InversePiece<degree, Long>& s, Long th, Long low) {
  const Long square = th * th;
  const Long sum = (s.hi[1] * th + s.hi[0]) + s.hi[2] * square;
  const Long sh = halves(sum).hi;
  return {sh, (s.hi[2] * square + ((s.hi[0] - sh) + s.hi[1] * th)) + low};
}

VORN_INLINE Long erfinvl_central_case(Long x) {
  const auto& s = erfinvl_central;
  const auto [xh, xl] = halves(x);
  const Long c = xh * xl + xl * x;
  const Long z = xh * xh + c;
  const Long zh = halves(z).hi;
  const Long zl = c + (xh * xh - zh);
  const Long cross = zh * zl + z * zl;

  const Long z2 = z * z;
  const Long z5 = (z2 * z2) * z;
  const Long low = ((z5 * fp::horner(z, s.c[2], s.c[3], s.c[4], s.c[5], s.c[6]) +
                     fp::horner(z, s.lo[0], s.lo[1], s.lo[2], s.c[0], s.c[1])) +
                    s.hi[1] * zl) +
                   s.hi[2] * cross;
  const Long square = zh * zh;
  const Long sum = (s.hi[0] + s.hi[1] * zh) + s.hi[2] * square;
  const Long sh = halves(sum).hi;
  const Long sl = (((s.hi[0] - sh) + s.hi[1] * zh) + s.hi[2] * square) + low;
  return (sh * xl + sl * x) + xh * sh;
}

VORN_INLINE Long erfinvl_middle_case(Long x) {
  const auto [parts, piece, thh, tl, t] =
      middle_variables(x, middle_top, middle_width, std::size(erfinvl_middle));
  const Long cross = thh * tl + t * tl;

  const auto& s = erfinvl_middle[piece];
  const Long t2 = t * t;
  const Long t6 = t2 * (t2 * t2);
  const Long low = ((t6 * fp::horner(t, s.c[3], s.c[4], s.c[5], s.c[6], s.c[7], s.c[8]) +
                     (s.lo[0] + t * fp::horner(t, s.lo[1], s.lo[2], s.c[0], s.c[1], s.c[2]))) +
                    s.hi[1] * tl) +
                   s.hi[2] * cross;
  const auto [sh, sl] = leading_sum(s, thh, low);
  return parts.hi * sh + (sh * parts.lo + sl * x);
}

VORN_INLINE Long erfinvl_tail_case(Long x) {
  // ln(1 - |x|) = lh + ll + p, where the head lh is exact.
  const auto [exponent, row, reduced] = explog::reduce_extended<halves>(1 - fp::abs(x));
  const Long e = exponent;
  const auto [e1, ml_r] = reduced;
  const Long r = ml_r + e1;
  const auto& c = explog::extended_ln_series;
  const Long r2 = r * r;
  const Long p =
      ((c[0] + c[1] * r) + c[2] * r2) * r2 + (((c[3] + c[4] * r) + c[5] * r2) * (r2 * r2)) * r;
  const auto& ln_of_inverse = __libm_logl_table_256[row];
  const Long lh = e1 + (e * explog::extended_ln2.hi + ln_of_inverse.hi);
  const Long ll = (e * explog::extended_ln2.lo + ln_of_inverse.lo) + ml_r;

  // w = -ln(1 - |x|) = wh + wl, and y = 1/sqrt(w) = yh + yl, corrected once.
  const auto [lhh, lhr] = halves(lh);
  const Long wh = -lhh;
  const Long wl = -(p + (lhr + ll));
  const Long w = wh + wl;
  const Long y0 = 1 / static_cast<Long>(fp::sqrt(static_cast<double>(w)));
  const auto [yh, yl] = halves(y0);
  const Long y2 = yh * yh;
  const Long error = (1 - wh * y2) - (y2 * wl + (y0 * yl + yh * yl) * w);
  const Long y_low = yl + (error * y0) * 0.5L;
  // sqrt(w) = w y, with the sign of x
  const Long sign = fp::sign_bit(x) ? -1 : 1;
  const Long root_hi = (wh * yh) * sign;
  const Long root_lo = (w * y_low + wl * yh) * sign;
  const Long root = root_hi + root_lo;

  const auto n = static_cast<unsigned>(32 * yh);
  const Long start = static_cast<Long>(n) / 32;
  const Long th = yh - start;  // exact
  const Long t = th + y_low;
  const Long thh = halves(t).hi;
  const Long tl = ((yh - thh) - start) + y_low;
  const Long cross = thh * tl + t * tl;

  const auto& s = erfinvl_tail[n - 4];
  const Long t2 = t * t;
  const Long t7 = (t2 * (t2 * t2)) * t;
  const Long low =
      (((s.lo[0] + t * fp::horner(t, s.lo[1], s.lo[2], s.c[0], s.c[1], s.c[2], s.c[3])) +
        t7 * fp::horner(t, s.c[4], s.c[5], s.c[6], s.c[7], s.c[8], s.c[9], s.c[10])) +
       s.hi[2] * cross) +
      s.hi[1] * tl;
  const auto [sh, sl] = leading_sum(s, thh, low);
  return root_hi * sh + (sh * root_lo + sl * root);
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
      return tiny_times_first<long_halves>(x, erfinvl_root_pi_half);
    return erfinvl_central_case(x);
  }
  if (fp::magnitude_below<0.875L>(x)) return erfinvl_middle_case(x);
  return erfinvl_tail_case(x);
}

}  // namespace vorn::special::erf
