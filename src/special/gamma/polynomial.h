// The forms in which the gamma functions store their polynomials. Powers ascend.
#pragma once

#include <cstddef>
#include <iterator>

#include "fp/pair.h"
#include "fp/polynomial.h"
#include "fp/x87.h"
#include "special/gamma/poles.h"

namespace vorn::special::gamma {

using Pair = fp::Pair<long double>;
using fp::horner, fp::horner_strided;

// An 80-bit constant, stored as two doubles. To load and add them is faster than one 80-bit load,
// and exact with the x87 at its full precision.
using fp::x87::Wide;

template <class T>
using Stored = std::conditional_t<fp::Extended<T>, Wide, T>;

// The terms that are small enough have doubles for coefficients, which load faster.
template <std::size_t wide, std::size_t narrow>
struct MixedPolynomial {
  Wide low[wide];
  double high[narrow];
};

template <std::size_t first, std::size_t stride, std::size_t wide, std::size_t narrow>
VORN_INLINE long double horner_strided(long double x, const MixedPolynomial<wide, narrow>& p) {
  if constexpr (first >= wide)
    return horner_strided<first - wide, stride>(x, p.high);
  else
    return horner_strided<first + stride, stride>(x, p) * x + p.low[first];
}

template <std::size_t wide, std::size_t narrow>
VORN_INLINE long double horner(long double x, const MixedPolynomial<wide, narrow>& p) {
  return horner_strided<0, 1>(x, p);
}

// Two values for the caller to add, in whatever direction it rounds.
struct Terms {
  long double first;
  long double second;
};

VORN_INLINE long double sum(Terms terms) { return terms.first + terms.second; }

// The even and the odd terms of p(x), by two chains that run side by side.
template <class Polynomial>
VORN_INLINE Terms even_and_odd(long double x, const Polynomial& p) {
  const long double x2 = x * x;
  return {horner_strided<0, 2>(x2, p), x * horner_strided<1, 2>(x2, p)};
}

// Likewise for x * p(x).
template <class Polynomial>
VORN_INLINE Terms even_and_odd_times_x(long double x, const Polynomial& p) {
  const long double x2 = x * x;
  return {x2 * horner_strided<1, 2>(x2, p), x * horner_strided<0, 2>(x2, p)};
}

// A polynomial in x - origin.
template <class T, std::size_t size>
struct ShiftedPolynomial {
  Stored<T> origin;
  Stored<T> c[size];
};

// x^2 + linear * x + constant
template <class T>
struct Quadratic {
  Stored<T> linear;
  Stored<T> constant;

  VORN_INLINE T operator()(T x, T x2) const { return (linear * x + x2) + constant; }
};

// The product of a scale and of factors that do not wait for one another as Horner's steps do.
template <class T, std::size_t count>
struct FactoredPolynomial {
  Quadratic<T> factors[count];
  Stored<T> scale;

  // `start` times each factor in turn.
  VORN_INLINE T times_factors(T start, T x) const {
    const T x2 = x * x;
#pragma GCC unroll 16
    for (const Quadratic<T>& factor : factors) start *= factor(x, x2);
    return start;
  }

  // The factors alone. To start from the first spares a product by 1 in the chain.
  VORN_INLINE T product(T x) const {
    const T x2 = x * x;
    T result = factors[0](x, x2);
#pragma GCC unroll 16
    for (std::size_t i = 1; i < count; ++i) result *= factors[i](x, x2);
    return result;
  }

  VORN_INLINE T operator()(T x) const { return times_factors(scale, x); }
};

// A polynomial to more than 64 bits: its first coefficients are pairs, and `tail` has the others.
template <std::size_t pairs, class Tail>
struct PairPolynomial {
  fp::Pair<double> leading[pairs];
  Tail tail;
};

// ln|Gamma| in powers of x - zero, for lower < x < upper. There any formula that derives it from
// its values on the positive axis would cancel.
template <class T, class Polynomial>
struct ZeroWindow {
  T lower;
  T zero;
  T upper;
  Polynomial polynomial;
};

// The window that holds a negative x, or null. From -2 down each unit interval holds two zeros, one
// in each half; rows 2n and 2n + 1 are those of (-n - 3, -n - 2), the nearer its right end first. A
// window may reach across the middle of its interval, so both are tried, the left one first.
template <class T, class Window, std::size_t count>
VORN_INLINE const Window* window_of(const T& x, const Window (&windows)[count]) {
  const uint64_t unit = whole_part(x) - 2;
  if (unit >= count) return nullptr;
  for (const uint64_t row : {2 * unit + 1, 2 * unit}) {
    if (row >= count) continue;
    const Window& window = windows[row];
    if (window.lower < x && x < window.upper) return &window;
  }
  return nullptr;
}

}  // namespace vorn::special::gamma
