// The pieces of erfinv and erfinvl, evaluated around their three leading terms.
//
// The variable of a piece is t = th + tl, with th a short half. The leading terms hi0 + hi1 t +
// hi2 t^2 are summed with th alone, where the products of short high parts are exact or nearly, and
// the rest is gathered into a low part.
#pragma once

#include "fp/pair.h"
#include "special/erf/blocks.h"

namespace vorn::erfs {

// x rounded to a few bits, by the multiple of 1.5 * 2^dropped: to 17 bits for doubles, 20 for
// 80-bit values.
template <class T>
VORN_INLINE fp::Pair<T> short_halves(T x) {
  return fp::split_by_multiple<fp::Format<T>::digits - (fp::Extended<T> ? 20 : 17)>(x);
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

}  // namespace vorn::erfs
