// erf(x) for the 80-bit format, as erf.cpp does it for doubles, with pairs of 80-bit values.
//
// Below 1/8 it is an odd series whose leading term is a pair; up to where erf rounds to 1, a
// polynomial of degree 25 on each of seven intervals, whose four leading terms are pairs. Halves
// have 32 bits and the pairs' high parts 31, so their products are exact.
#include <vorn/error_gamma.h>

#include "fp/fp.h"
#include "special/erf/erfl_tables.h"

namespace vorn::special::erf {
namespace {

using fp::Pair;

constexpr long double scale_up = 0x1p5600L;
constexpr long double scale_down = 0x1p-5600L;

VORN_INLINE Pair<long double> halves(long double x) { return fp::split_by_multiple<32>(x); }

// A subnormal result of erf, which is inexact for every x but zero, raises underflow even where
// its last step, a scaling by a power of two, happens to be exact.
VORN_INLINE long double with_underflow(long double result) {
  fp::raise_underflow_if_tiny(result);
  return result;
}

// 2x/sqrt(pi) for 0 < |x| < 2^-39, scaled so that its halves are normal.
VORN_RARE long double erfl_tiny(long double x) {
  const long double scaled = x * scale_up;
  const auto [h, l] = halves(scaled);
  const long double hi = h * two_by_root_pi_extended.hi;
  const long double lo = scaled * two_by_root_pi_extended.lo + l * two_by_root_pi_extended.hi;
  // Below 2^-16393 the result is so small that one more rounding cannot matter.
  if (!fp::magnitude_below<erfl_normal_from>(x)) return (hi + lo) * scale_down;
  if (fp::magnitude_below<0x1p-16393L>(x)) return with_underflow((hi + lo) * scale_down);
  // A subnormal result: the high half scales exactly, so the sum rounds once.
  const auto [v, v_error] = fp::fast_two_sum(hi, lo);
  const auto [vh, vl] = halves(v);
  return with_underflow(vh * scale_down + (vl + v_error) * scale_down);
}

// x (A0 + A1) + A2 x^3 + ... + A8 x^15, for |x| < 1/8.
VORN_INLINE long double erfl_small(long double x) {
  const long double x2 = x * x;
  const auto [xh, xl] = halves(x);
  const long double series = fp::horner(x2, erfl_odd);
  const auto [a0, a1] = two_by_root_pi_extended;
  return a0 * xh + ((x * (x2 * series)) + (a1 * x + xl * a0));
}

VORN_INLINE long double erfl_block(long double ax, unsigned index) {
  const auto& [offset, scale, c, rest] = erfl_blocks[index];
  const long double t = ax * scale + offset;
  const long double tail = gamma::horner(t, rest);

  // t^2 as a pair
  const auto [th, tl] = halves(t);
  const long double square = th * th;
  const long double t2h = halves(square).hi;
  const long double t2l = (tl * tl + (2 * th) * tl) + (square - t2h);

  const long double l1 = c[1].hi * tl + c[1].lo * t;
  // c2 + c3 t
  const long double m = th * c[3].hi;
  const auto [u, ue] = fp::fast_two_sum<long double>(c[2].hi, m);
  const long double ul = ((tl * c[3].hi + t * c[3].lo) + ue) + c[2].lo;
  const auto [uh, ur] = halves(u);
  const long double ulow = ur + ul;
  // (c2 + c3 t) t^2
  const long double ph = uh * t2h;
  const long double pl = (uh * t2l + t2h * ulow) + t2l * ulow;
  // c0 + c1 t
  const long double linear = th * c[1].hi;
  const auto [w, we] = fp::fast_two_sum<long double>(c[0].hi, linear);
  const long double wl = (l1 + we) + c[0].lo;

  const auto [z, z_error] = fp::fast_two_sum(w, ph);
  const long double zl = z_error + pl;
  const long double t4 = t * ((t * t) * t);
  return z + ((zl + wl) + t4 * tail);
}

}  // namespace

VORN_EXPORT long double erfl(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(erfl, x);

  const long double sign = fp::sign_bit(x) ? -1.0f : 1.0f;
  const int e = fp::biased_exponent(x);
  // Infinities, NaNs and unnormals, which the x87 takes for NaNs, before the saturation test.
  if (!fp::is_normal(x) && e != 0) [[unlikely]]
    return fp::is_infinite(x) ? sign : x + x;
  if (!fp::magnitude_below<6.52734375L>(x)) return sign - 0x1p-70f * sign;
  if (x == 0) return x;
  if (fp::magnitude_below<0x1p-39L>(x)) [[unlikely]]
    return erfl_tiny(x);
  if (fp::magnitude_below<0.125L>(x)) return erfl_small(x);
  // A block a binade from 1/8 on, and the interval [3.125, 4) last.
  const unsigned index = fp::magnitude_in<3.125L, 4.0L>(x) ? 6 : e - fp::biased_exponent(0.125L);
  return erfl_block(x * sign, index) * sign;
}

}  // namespace vorn::special::erf
