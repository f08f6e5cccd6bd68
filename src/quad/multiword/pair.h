// Arithmetic of about 128 bits on unevaluated sums of two 80-bit values.
//
// An operand is a Pair, a single value (long double, or anything that converts to it exactly) or a
// Short, in any mixture. The exported routine __libm128_x_<operation>_<operand kinds> is
// pair::<operation> on those kinds.
//
// The x87 must round to nearest with 64 bits, as it does inside quad/frame.h, and nothing may
// overflow or underflow. No result is normalised: its lo may exceed half a last place of its hi.
#pragma once

#include "explog/kernels.h"
#include "fp/fp.h"
#include "fp/x87.h"

namespace vorn::quad {

using Pair = libm_k80_pair;

// A value of at most 32 significant bits. As the second factor of a product it needs no split.
struct Short {
  long double value;
};

template <class T>
concept Multiword = requires(T a) { a.lo; };

// An operand's leading word, and what follows it.
VORN_INLINE constexpr long double head(long double a) { return a; }
VORN_INLINE constexpr long double head(Short a) { return a.value; }
VORN_INLINE constexpr long double head(Pair a) { return a.hi; }
VORN_INLINE constexpr long double tail(Pair a) { return a.lo; }

VORN_INLINE constexpr Pair operator-(Pair a) { return {-a.hi, -a.lo}; }

using fp::x87::exact_product, fp::x87::halves;

// Every operation ends in this, so that its operands leave the registers before the next begins.
VORN_INLINE Pair finished(long double hi, long double lo) { return {hi, fp::x87::settled(lo)}; }

// What rounding took from `product`, given the halves of its factors. Every step is exact.
VORN_INLINE long double product_error(long double product, Pair a, Pair b) {
  return (((a.hi * b.hi - product) + a.hi * b.lo) + a.lo * b.hi) + a.lo * b.lo;
}

VORN_INLINE long double product_error(long double product, Pair a, Short b) {
  return (a.hi * b.value - product) + a.lo * b.value;
}

VORN_INLINE Pair exact_product(long double a, Short b) {
  const long double product = a * b.value;
  return {product, product_error(product, halves(a), b)};
}

namespace pair {

// Completes a + b, given the exact sum of their heads.
template <class A, class B>
VORN_INLINE Pair add_tails(Pair heads, [[maybe_unused]] A a, [[maybe_unused]] B b) {
  if constexpr (Multiword<A> && Multiword<B>)
    return finished(heads.hi, heads.lo + (a.lo + b.lo));
  else if constexpr (Multiword<A>)
    return finished(heads.hi, heads.lo + a.lo);
  else if constexpr (Multiword<B>)
    return finished(heads.hi, heads.lo + b.lo);
  else
    return finished(heads.hi, heads.lo);
}

// a + b and a - b, whichever is larger. Exact for single values.
VORN_INLINE Pair add(auto a, auto b) { return add_tails(fp::two_sum(head(a), head(b)), a, b); }
VORN_INLINE Pair sub(auto a, auto b) { return add(a, -b); }

// The same in half the operations, where b is the lesser: its exponent is at most a's, or a is 0.
VORN_INLINE Pair add_lesser(auto a, auto b) {
  return add_tails(fp::fast_two_sum(head(a), head(b)), a, b);
}
VORN_INLINE Pair sub_lesser(auto a, auto b) { return add_lesser(a, -b); }

// a * b, without the product of the tails. Exact for single values.
template <class A, class B>
VORN_INLINE Pair mul(A a, B b) {
  if constexpr (Multiword<A> && Multiword<B>) {
    const long double cross = a.hi * b.lo + b.hi * a.lo;
    const auto [hi, error] = exact_product(a.hi, b.hi);
    return finished(hi, cross + error);
  } else if constexpr (Multiword<A>) {
    const long double cross = head(b) * a.lo;
    const auto [hi, error] = exact_product(a.hi, b);
    return finished(hi, cross + error);
  } else if constexpr (Multiword<B>) {
    return mul(b, a);
  } else {
    return exact_product(a, b);
  }
}

template <class A>
VORN_INLINE Pair sqr(A a) {
  const long double hi = head(a) * head(a);
  const Pair parts = halves(head(a));
  const long double error = product_error(hi, parts, parts);
  if constexpr (Multiword<A>)
    return finished(hi, (a.hi + a.hi) * a.lo + error);
  else
    return finished(hi, error);
}

// a * b + c and a * b - c
VORN_INLINE Pair fma(auto a, auto b, auto c) { return add(mul(a, b), c); }
VORN_INLINE Pair fms(auto a, auto b, auto c) { return sub(mul(a, b), c); }

// c + a * b and c - a * b, where c is the greater.
VORN_INLINE Pair fma_greater(auto a, auto b, auto c) { return add_lesser(c, mul(a, b)); }
VORN_INLINE Pair fnma_greater(auto a, auto b, auto c) { return sub_lesser(c, mul(a, b)); }

// first + x * (second + x * (...)) by fma_greater. Each coefficient is a pair or a single value.
VORN_INLINE auto horner([[maybe_unused]] auto x, auto first, auto... rest) {
  if constexpr (sizeof...(rest) == 0)
    return first;
  else
    return fma_greater(pair::horner(x, rest...), x, first);
}

// Word by word: exact if the factor is a power of two.
VORN_INLINE Pair scale(Pair a, long double factor) { return {a.hi * factor, a.lo * factor}; }

// The same value, with lo at most half a last place of hi.
VORN_INLINE Pair resplit(Pair a) { return add_lesser(a.hi, a.lo); }

// 1/a, by one step of Newton's method from the 64-bit quotient.
VORN_INLINE Pair rcp(auto a) {
  const long double estimate = 1 / head(a);
  const Pair unit = mul(a, estimate);
  return finished(estimate, estimate * -((unit.hi - 1) + unit.lo));
}

// The square root of a positive a, by one step of Newton's method from the 64-bit root.
VORN_INLINE Pair sqrt(auto a) {
  const long double root = fp::sqrt(head(a));
  const Pair residual = sub(a, sqr(root));
  return finished(root, (residual.hi + residual.lo) * (0.5 / root));
}

// Newton's steps for the roots of a positive a, from an 80-bit root y of a.hi. Each about doubles
// the digits of y.

// y - y * (a * y^2 - 1) / 2, for 1 / sqrt(a)
VORN_INLINE Pair rsqrt_step(Pair a, long double y) {
  const Pair unit = mul(sqr(y), a);
  return {y, ((unit.hi - 1) + unit.lo) * y * -0.5f};
}

// y + (a / y^2 - y) / 3, for the cube root of a
VORN_INLINE Pair cbrt_step(Pair a, long double y) {
  constexpr long double third = 0x1.5555555555555556p-2L;
  const Pair quotient = mul(a, rcp(sqr(y)));
  return {y, ((quotient.hi - y) + quotient.lo) * third};
}

}  // namespace pair
}  // namespace vorn::quad
