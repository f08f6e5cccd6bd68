// The pieces of erfinv and erfinvl, evaluated around their three leading terms.
//
// The variable of a piece is t = th + tl, with th a short half. The leading terms hi0 + hi1 t +
// hi2 t^2 are summed with th alone, where the products of short high parts are exact or nearly, and
// the rest is gathered into a low part.
#pragma once

#include "fp/pair.h"
#include "special/erf/blocks.h"
#include "special/erf/subnormal.h"

namespace vorn::special::erf {

// x rounded to a few bits, by two products with 1.5 * 2^dropped: to 17 bits for doubles, 20 for
// 80-bit values.
template <class T>
VORN_INLINE fp::Pair<T> short_halves(T x) {
  return fp::split_by_products<fp::Format<T>::digits - (fp::Extended<T> ? 20 : 17)>(x);
}

// The piece at t as a short sum and a rest, given `tail`, its terms from t^3 on.
template <int degree, class T>
VORN_INLINE fp::Pair<T> leading_terms(const InversePiece<degree, T>& s, T th, T tl, T t, T tail) {
  const T cross = th * tl + tl * t;
  const T low = (s.hi[1] * tl + s.hi[2] * cross) + s.lo[0];
  const T square = th * th;
  const T sum = ((low + s.hi[2] * square) + s.hi[1] * th) + s.hi[0];
  const T sh = short_halves(sum).hi;
  const T sl = ((((s.hi[0] - sh) + s.hi[1] * th) + s.hi[2] * square) + low) + tail;
  return {sh, sl};
}

// (xh + xl) (sh + sl), where x = xh + xl is `whole`.
template <class T>
VORN_INLINE T product(fp::Pair<T> x, T whole, fp::Pair<T> s) {
  return x.hi * s.hi + (x.lo * s.hi + whole * s.lo);
}

// x (c.hi + c.lo) = x sqrt(pi)/2 for a tiny non-zero x, where erfinv(x) =
// x sqrt(pi)/2 (1 + pi x^2/12 + ...) rounds as its first term. x is scaled by 2^256 so that its
// halves are normal, and a subnormal result rounded once. The halves are short enough that xh c.hi
// is exact.
template <auto halves, class T, class Constant>
VORN_RARE T tiny_times_first(T x, fp::Pair<Constant> c) {
  if (x == 0) return x;
  const T scaled = x * fp::pow2<T>(256);
  const auto [xh, xl] = halves(scaled);
  const T hi = xh * c.hi;
  const T lo = xl * c.hi + scaled * c.lo;
  const T r = hi + lo;
  if (fp::exponent(r) >= fp::Format<T>::min_exponent + 256) return r * fp::pow2<T>(-256);
  return subnormal_once<256>(hi, lo);
}

// x^2 as z = zh + zl, with zh short, for x = xh + xl.
template <class T>
struct Square {
  T z;
  T zh;
  T zl;
};

template <class T>
VORN_INLINE Square<T> square_of(T x, fp::Pair<T> halves) {
  const auto [xh, xl] = halves;
  const T c = xh * xl + xl * x;
  const T z = xh * xh + c;
  const T zh = short_halves(z).hi;
  return {z, zh, (xh * xh - zh) + c};
}

// The middle range's variable: x^2 - x_j^2 = t = th + tl on the piece j below `top`, with pieces
// `width` wide. x^2 = xh^2 + c and xh^2 - top are exact, so only ul carries a rounding error.
template <class T>
struct MiddleVariables {
  fp::Pair<T> x;  // short halves
  unsigned piece;
  T thh;  // short
  T tl;
  T t;
};

template <class T>
VORN_INLINE MiddleVariables<T> middle_variables(T x, T top, T width, unsigned pieces) {
  const auto [xh, xl] = short_halves(x);
  const T c = xh * xl + xl * x;
  const auto [uh, uh_error] = fp::fast_two_sum(-top, xh * xh);
  const T ul = uh_error + c;
  const auto j = static_cast<unsigned>(uh * (-1 / width));
  const unsigned piece = j < pieces ? j : pieces - 1;
  const T shift = piece * width;
  const T th = uh + shift;
  const T thh = short_halves(th).hi;
  return {{xh, xl}, piece, thh, ((uh - thh) + shift) + ul, th + ul};
}

// x S(x^2) for the central piece S, given `tail`, which finds its terms from z^3 on.
template <int degree, class T, class Tail>
VORN_INLINE T central_case(T x, const InversePiece<degree, T>& s, Tail tail) {
  const fp::Pair<T> parts = short_halves(x);
  const auto [z, zh, zl] = square_of(x, parts);
  return product(parts, x, leading_terms(s, zh, zl, z, tail(z)));
}

// What the tails need of w = -ln(1 - |x|) = -(lh + ll): sqrt(w) with the sign of x, as a pair and
// as a sum, and the variable t = y - n/pieces of piece n, for y = 1/sqrt(w) corrected once.
template <class T>
struct TailVariables {
  fp::Pair<T> root;
  T root_sum;
  unsigned n;
  T th;  // short
  T tl;
  T t;
};

template <int pieces, class T>
VORN_INLINE TailVariables<T> tail_variables(T lh, T ll, bool negative) {
  const auto [lhh, lhr] = short_halves(lh);
  const T wh = -lhh;
  const T wl = -(lhr + ll);
  const T w = wh + wl;

  const T y0 = 1 / fp::sqrt(w);
  const auto [yh, yl] = short_halves(y0);
  const T y2 = yh * yh;
  const T error = (1 - y2 * wh) - (y2 * wl + (yh * yl + y0 * yl) * w);
  const T y_low = yl + (error * y0) * T{0.5};
  // sqrt(w) = w y
  const T sign = negative ? -1 : 1;
  const T root_hi = (wh * yh) * sign;
  const T root_lo = (wl * yh + w * y_low) * sign;

  const auto n = static_cast<unsigned>(pieces * yh);
  const T start = static_cast<T>(n) / pieces;
  const T th = yh - start;  // exact
  const T thh = short_halves(th).hi;
  return {{root_hi, root_lo}, root_hi + root_lo, n, thh, ((yh - thh) - start) + y_low, th + y_low};
}

// sqrt(w) (sh + sl)
template <class T>
VORN_INLINE T tail_product(const TailVariables<T>& v, fp::Pair<T> s) {
  return v.root.hi * s.hi + (s.hi * v.root.lo + s.lo * v.root_sum);
}

}  // namespace vorn::special::erf
