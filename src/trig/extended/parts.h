// What the long double functions compute with: values cut into a short head and a tail, so that the
// products of heads are exact and only the small terms beside them are rounded.
#pragma once

#include "fp/fp.h"
#include "fp/x87.h"
#include "trig/radians/nodes.h"

namespace vorn::trig::extended {

using Pair = fp::Pair<long double>;

// hi + lo with a short hi, and the same value as one rounded number.
struct Parts : Pair {
  long double whole;
};

// x, computed by this point of the program. It keeps g++ from putting off the tail, and holding all
// that the tail is made of in memory meanwhile.
VORN_INLINE Pair settled(Pair x) { return {fp::x87::settled(x.hi), fp::x87::settled(x.lo)}; }

VORN_INLINE Parts parts_of(Pair x) { return {x, x.hi + x.lo}; }

// The head keeps 64 - dropped bits, or one less.
template <int dropped>
VORN_INLINE Parts cut(long double x) {
  return {fp::split_by_multiple<dropped>(x), x};
}

template <int dropped>
VORN_INLINE Pair cut(Pair x) {
  const auto [head, rest] = fp::split_by_multiple<dropped>(x.hi);
  return settled({head, rest + x.lo});
}

// The same for the remainder of a reduction. The multiple is formed in double precision.
template <int dropped>
VORN_INLINE Pair cut(fp::Pair<double> x) {
  const long double multiple = x.hi * (1.5 * fp::pow2(dropped));
  const long double head = (x.hi + multiple) - multiple;
  return {head, (x.hi - head) + x.lo};
}

// The head keeps 31 bits.
VORN_INLINE Parts halve(long double x) { return {fp::split<33>(x), x}; }

// The leading part is exact if the two heads have no more than 64 bits between them.
template <class T>
VORN_INLINE Pair product(const fp::Pair<T>& a, const Parts& b) {
  return {a.hi * b.hi, a.hi * b.lo + a.lo * b.whole};
}

// a * b - target, where that is no more than a rounding error.
VORN_INLINE long double residual(const Pair& a, const Parts& b, float target) {
  const auto [hi, lo] = product(a, b);
  return (hi - target) + lo;
}

// r * (1 + growth), for |growth| < 1.
VORN_INLINE Pair times_one_plus(const Parts& r, Pair growth) {
  const auto [hi, lo] = product(growth, r);
  const auto [sum, error] = fp::fast_two_sum(r.hi, hi);
  return {sum, (lo + r.lo) + error};
}

// c[0] * z + c[1] * z^2 + ..., with the odd and the even powers in separate chains.
template <std::size_t size>
VORN_INLINE long double series(long double z, long double z2, const long double (&c)[size]) {
  return z2 * fp::horner_strided<1, 2>(z2, c) + z * fp::horner_strided<0, 2>(z2, c);
}

template <std::size_t size>
VORN_INLINE long double series(long double z, const long double (&c)[size]) {
  return series(z, z * z, c);
}

// -1 or 1. On the x87, a product with it is the way to set a sign without a branch.
VORN_INLINE double sign_factor(bool negative) { return fp::negate_if(negative, 1.0); }

// Whether the wave is negative at x, if that at |x| lies in this quadrant of a sine.
template <Wave wave>
VORN_INLINE bool is_negative(const long double& x, unsigned quadrant) {
  return (wave == Wave::sine && fp::sign_bit(x)) != (quadrant >= 2);
}

// Where the sine and the cosine of r go, and with which signs, if |x| = count quadrants + r.
struct Destinations {
  struct {
    long double* place;
    bool negative;
  } sine, cosine;
};

VORN_INLINE Destinations destinations(const long double& x, unsigned count, long double* sine,
                                      long double* cosine) {
  long double* const places[] = {sine, cosine};
  const bool negative[] = {is_negative<Wave::sine>(x, row_of<Wave::sine, 4>(count)),
                           is_negative<Wave::cosine>(x, row_of<Wave::cosine, 4>(count))};
  const unsigned odd = count % 2;
  return {{places[odd], negative[odd]}, {places[1 - odd], negative[1 - odd]}};
}

// The result of every function in radians for an infinity or a NaN.
VORN_INLINE long double of_non_finite(const long double& x) {
  return fp::is_infinite(x) ? fp::invalid() : fp::times_one(x);
}

}  // namespace vorn::trig::extended
