// Arithmetic on pairs of 80-bit values, for the steps that need more than 64 bits.
//
// A pair is "short" if its head has at most 32 bits. The product of two such heads is exact.
#pragma once

#include "explog/kernels.h"
#include "fp/x87.h"
#include "special/gamma/polynomial.h"

namespace vorn::special::gamma {

inline constexpr fp::Pair<double> ln_sqrt_two_pi_pair = {0x1.d67f1c864beb4p-1,
                                                         0x1.4d252f240051p-54};

VORN_INLINE Pair ln_pair(long double x) {
  Pair logarithm;
  __libm_logl_k80(&logarithm, x, 0);
  return logarithm;
}

// Keeps g++ from putting off the tail, for which it would have to store every head on the way.
VORN_INLINE Pair settled(Pair a) { return {fp::x87::settled(a.hi), fp::x87::settled(a.lo)}; }

VORN_INLINE Pair halves(long double x) {
  const long double multiple = x * (0x1p33 + 1);
  const long double hi = (x + multiple) - multiple;
  return {hi, x - hi};
}

VORN_INLINE long double rounded(Pair a) { return a.hi + a.lo; }
VORN_INLINE Pair negated(Pair a) { return {-a.hi, -a.lo}; }

// The same value, with its head cut by `split`.
template <auto split>
VORN_INLINE Pair recut(Pair a) {
  const auto [hi, rest] = split(a.hi);
  return settled({hi, rest + a.lo});
}

// For |larger| >= |smaller|.
VORN_INLINE Pair add(Pair larger, Pair smaller) {
  const auto [sum, error] = fp::fast_two_sum(larger.hi, smaller.hi);
  return settled({sum, (error + larger.lo) + smaller.lo});
}

// c + a, where the coefficient c is the larger, or so much the smaller that its loss does no harm.
VORN_INLINE Pair add_coefficient(fp::Pair<double> c, Pair a) {
  const auto [sum, error] = fp::fast_two_sum<long double>(c.hi, a.hi);
  return settled({sum, a.lo + (error + c.lo)});
}

// For two short pairs.
VORN_INLINE Pair multiply(Pair a, Pair b) {
  return settled({a.hi * b.hi, (a.lo * b.hi + a.hi * b.lo) + a.lo * b.lo});
}

// a * x for a short a, where `parts` is x as a short pair.
VORN_INLINE Pair multiply(Pair a, long double x, Pair parts) {
  return settled({a.hi * parts.hi, a.lo * x + a.hi * parts.lo});
}

}  // namespace vorn::special::gamma
