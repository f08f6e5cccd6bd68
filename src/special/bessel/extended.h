// What the 80-bit forms of J0, J1, Y0 and Y1 share: the evaluation of their pieces and their
// asymptotic form
//
//   J(x) = sqrt(2 / (pi x)) * (P cos(x - phi) - Q sin(x - phi)),
//   Y(x) = sqrt(2 / (pi x)) * (P sin(x - phi) + Q cos(x - phi)),
//
// with phi = pi/4 for order 0 and 3 pi/4 for order 1. They need the x87 at 64-bit precision.
#pragma once

#include "explog/kernels.h"
#include "fp/fp.h"
#include "special/bessel/bessel_tables.h"
#include "special/bessel/binary128.h"
#include "special/bessel/integer_order.h"
#include "special/bessel/special_values.h"
#include "trig/kernels.h"

namespace vorn::special::bessel {

inline constexpr long double two_over_pi = 0x1.45f306dc9c882a54p-1L;

// Where the asymptotic sum keeps less than this part of its leading term, it has lost more than
// five bits, and the binary128 function takes over.
inline constexpr long double cancelled = 0.03L;

// f(centre + t), from a table whose even and odd powers run as two chains in t^2. The chains step
// down together, a coefficient of each at a time: written out, the compiler loads the whole table
// first, and the x87 stack spills it to memory.
template <std::size_t size>
VORN_INLINE long double even_odd(long double t, const long double (&c)[size]) {
  const long double t2 = t * t;
  std::size_t e = (size - 1) / 2 * 2, o = size / 2 * 2 - 1;
  long double even = c[e], odd = c[o];
  if constexpr (size % 2 != 0) {
    e -= 2;
    even = even * t2 + c[e];
  }
  for (; o > 1; o -= 2) {
    e -= 2;
    even = even * t2 + c[e];
    odd = odd * t2 + c[o - 2];
  }
  return even + t * odd;
}

template <std::size_t numerator, std::size_t denominator>
VORN_INLINE long double quotient(long double t, const Rational<numerator, denominator>& r) {
  const long double divisor = 1 + t * fp::horner(t, r.q);
  return r.value + t * (even_odd(t, r.p) * (1 / divisor));
}

// The value of a binary128 function rounded to 80 bits and then to double: its error beside a
// zero is absolute, and a double carries all that it is sure of.
VORN_RARE inline long double from_binary128(vorn_quad (*function)(vorn_quad), long double x) {
  return static_cast<double>(narrowed(function(widened(x))));
}

struct Auxiliaries {
  long double p, q;
};

// P and Q for x >= 36, from w = 1/x.
VORN_INLINE Auxiliaries auxiliaries(const Auxiliary& fit, long double w) {
  const long double u = 36 * w;
  const long double u2 = u * u;
  return {fp::horner(u2, fit.p), u * fp::horner(u2, fit.q)};
}

struct Phase {
  long double sine, cosine;
};

// sin and cos of x + octant * pi/4
VORN_INLINE Phase phase(long double x, int octant) {
  Phase result;
  __libm_sincos_pi4l(&result.sine, &result.cosine, octant, x);
  return result;
}

// sqrt(2 / (pi x)), from w = 1/x.
VORN_INLINE long double amplitude(long double w) { return __libm_square_root_x87(two_over_pi * w); }

// J or Y of order 0 or 1, for x above 36.
template <Kind kind, int order>
VORN_INLINE long double asymptotic(long double x, vorn_quad (*binary128)(vorn_quad)) {
  const long double w = 1 / x;
  const auto [p, q] = auxiliaries(order == 0 ? order_0 : order_1, w);
  const auto [s, c] = phase(x, order == 0 ? -1 : -3);
  const long double leading = kind == Kind::first ? c * p : p * s;
  const long double sum = kind == Kind::first ? leading - s * q : q * c + leading;
  if (!(fp::abs(sum) > cancelled * fp::abs(leading))) [[unlikely]]
    return from_binary128(binary128, x);
  return amplitude(w) * sum;
}

// J or Y of orders 0 and 1 together, for x >= 36, with no test of cancellation.
struct Both {
  long double zero, one;
};

template <Kind kind>
VORN_INLINE Both asymptotic_pair(long double x) {
  const long double w = 1 / x;
  const auto [p0, q0] = auxiliaries(order_0, w);
  const auto [p1, q1] = auxiliaries(order_1, w);
  const auto [s, c] = phase(x, -1);
  const long double g = amplitude(w);
  if (kind == Kind::first) return {(p0 * c - q0 * s) * g, g * (p1 * s + q1 * c)};
  return {(p0 * s + q0 * c) * g, g * (q1 * s - p1 * c)};
}

// J(n, x) or Y(n, x) by Hankel's expansion.
template <Kind kind, Hankel form>
long double hankel_extended(uint64_t order, long double x) {
  long double p, q;
  hankel_sums<long double, form>(order, x, p, q);
  const auto [s, c] = phase(x, hankel_octant(order));
  const long double g = __libm_square_root_x87(two_over_pi / x);
  return kind == Kind::first ? g * (p * c - q * s) : g * (p * s + q * c);
}

// The first k from `from` on with x < breaks[k], or the last index if there is none. The breaks
// rise, so it is `from` and the count of those that x does not lie below; counted, they cost no
// mispredicted branch.
template <std::size_t size>
VORN_INLINE std::size_t piece_of(long double x, const long double (&breaks)[size],
                                 std::size_t from) {
  std::size_t k = from;
  for (std::size_t i = from; i < size - 1; ++i) k += !(x < breaks[i]);
  return k;
}

using Logarithm = double (*)(double);

// ln x for a positive x of the 80-bit range, by a logarithm of doubles. Below the doubles' normal
// range, a power of two is split off first. Zero, a negative value, -inf, a NaN or an unnormal
// has no power to split off: it goes to the logarithm as it is, and gets its answer and report.
template <Logarithm log>
VORN_INLINE long double logarithm(long double x) {
  if (x >= 0x1p-1022L || !(x > 0)) [[likely]]
    return log(static_cast<double>(x));
  constexpr long double ln2 = 0x1.62e42fefa39ef358p-1L;
  int binades = 0;
  for (; x < 0x1p-1022L; binades += 1000) x *= 0x1p1000L;
  return log(static_cast<double>(x)) - binades * ln2;
}

}  // namespace vorn::special::bessel
