// Horner's rule for lgammal: plain for the high powers, and in pairs for the last few steps.
#pragma once

#include "special/gamma/pairs.h"

namespace vorn::special::gamma {

VORN_INLINE Pair split(long double x) { return fp::split_by_multiple<32>(x); }
VORN_INLINE Pair shortened(Pair a) { return recut<split>(a); }

// x * (c[first] + c[first + 1] * x + ...), where `parts` is split(x).
template <std::size_t first, std::size_t pairs, class Tail>
VORN_INLINE Pair higher_terms(long double x, Pair parts, const PairPolynomial<pairs, Tail>& p) {
  if constexpr (first == pairs) {
    return multiply(split(horner(x, p.tail)), x, parts);
  } else {
    const Pair value = add_coefficient(p.leading[first], higher_terms<first + 1>(x, parts, p));
    return multiply(shortened(value), x, parts);
  }
}

// p(x), where the constant term is the largest.
template <class Polynomial>
[[gnu::noinline]] Pair expansion(long double x, const Polynomial& p) {
  return add_coefficient(p.leading[0], higher_terms<1>(x, split(x), p));
}

// x * p(x)
template <class Polynomial>
[[gnu::noinline]] Pair expansion_times_x(long double x, const Polynomial& p) {
  return higher_terms<0>(x, split(x), p);
}

// p(x), where the constant term is tiny, and yet x may be so small that it is the largest.
template <class Polynomial>
[[gnu::noinline]] Pair expansion_about_zero(long double x, const Polynomial& p) {
  const Pair rest = higher_terms<1>(x, split(x), p);
  const Pair constant = {p.leading[0].hi, p.leading[0].lo};
  if (fp::abs(rounded(rest)) > fp::abs(rounded(constant))) return add(rest, constant);
  return add_coefficient(p.leading[0], rest);
}

// c[first] + c[first + 1] * x + ..., for an x that is itself a short pair. `top` is x times the
// terms whose coefficients are no pairs.
template <std::size_t first = 0, std::size_t pairs>
VORN_INLINE Pair pair_steps(Pair x, const fp::Pair<double> (&c)[pairs], Pair top) {
  if constexpr (first + 1 == pairs)
    return add_coefficient(c[first], top);
  else
    return add_coefficient(c[first], multiply(shortened(pair_steps<first + 1>(x, c, top)), x));
}

}  // namespace vorn::special::gamma
