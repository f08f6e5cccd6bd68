// Arithmetic of about 190 bits on unevaluated sums of three 80-bit values.
//
// An operand is a Triple or any operand of quad/multiword/pair.h, whose conditions hold here too.
// The exported routine __libm128_y_<operation>_<operand kinds> is triple::<operation>.
//
// A triple is a head and a pair, so most operations are an exact step on the heads and then the
// pair operation on what is left.
#pragma once

#include "quad/multiword/pair.h"

namespace vorn {

// The value hi + mid + lo.
struct libm_k80_triple {
  long double hi;
  long double mid;
  long double lo;
};

}  // namespace vorn

namespace vorn::quad {

using Triple = libm_k80_triple;

template <class T>
inline constexpr bool is_triple = std::same_as<T, Triple>;

VORN_INLINE constexpr long double head(Triple a) { return a.hi; }
VORN_INLINE constexpr Pair tail(Triple a) { return {a.mid, a.lo}; }

VORN_INLINE constexpr Triple operator-(Triple a) { return {-a.hi, -a.mid, -a.lo}; }

// An operand without its third word.
template <class A>
VORN_INLINE constexpr auto leading_pair(A a) {
  if constexpr (is_triple<A>)
    return Pair{a.hi, a.mid};
  else
    return a;
}

namespace triple {

VORN_INLINE Triple join(long double hi, Pair rest) { return {hi, rest.hi, rest.lo}; }

// Completes a + b, given the exact sum of their heads.
template <class A, class B>
VORN_INLINE Triple add_tails(Pair heads, [[maybe_unused]] A a, [[maybe_unused]] B b) {
  if constexpr (Multiword<A> && Multiword<B>)
    return join(heads.hi, pair::add(heads.lo, pair::add(tail(a), tail(b))));
  else if constexpr (Multiword<A>)
    return join(heads.hi, pair::add(heads.lo, tail(a)));
  else if constexpr (Multiword<B>)
    return join(heads.hi, pair::add(heads.lo, tail(b)));
  else
    return {heads.hi, heads.lo, 0};
}

// a + b and a - b, whichever is larger.
VORN_INLINE Triple add(auto a, auto b) { return add_tails(pair::add(head(a), head(b)), a, b); }
VORN_INLINE Triple sub(auto a, auto b) { return add(a, -b); }

// The same, where b is the lesser.
VORN_INLINE Triple add_lesser(auto a, auto b) {
  return add_tails(pair::add_lesser(head(a), head(b)), a, b);
}
VORN_INLINE Triple sub_lesser(auto a, auto b) { return add_lesser(a, -b); }

// The terms of a * b that lie two words down.
template <Multiword A, Multiword B>
VORN_INLINE long double third_order(A a, B b) {
  long double sum = head(tail(a)) * head(tail(b));
  if constexpr (is_triple<B>) sum += a.hi * b.lo;
  if constexpr (is_triple<A>) sum += a.lo * b.hi;
  return sum;
}

// a * b, without the terms that lie three words down.
template <class A, class B>
VORN_INLINE Triple mul(A a, B b) {
  if constexpr (Multiword<A> && Multiword<B>) {
    const Pair left = exact_product(a.hi, head(tail(b)));
    const Pair right = exact_product(b.hi, head(tail(a)));
    const long double small = fp::x87::settled(third_order(a, b) + (left.lo + right.lo));
    const Pair cross = pair::add(left.hi, right.hi);
    const Pair heads = exact_product(a.hi, b.hi);
    const Pair mid = pair::add(heads.lo, cross.hi);
    return join(heads.hi, finished(mid.hi, small + (cross.lo + mid.lo)));
  } else if constexpr (Multiword<A>) {
    const Pair heads = exact_product(a.hi, b);
    return join(heads.hi, pair::add(heads.lo, pair::mul(tail(a), b)));
  } else if constexpr (Multiword<B>) {
    return mul(b, a);
  } else {
    const Pair heads = exact_product(a, b);
    return {heads.hi, heads.lo, 0};
  }
}

template <Multiword A>
VORN_INLINE Triple sqr(A a) {
  const long double second = head(tail(a));
  long double small = second * second;
  if constexpr (is_triple<A>) small += a.hi * a.lo + a.hi * a.lo;
  const Pair cross = exact_product(a.hi, second);
  const Pair heads = pair::sqr(a.hi);
  const Pair doubled = {cross.hi + cross.hi, (cross.lo + cross.lo) + small};
  return join(heads.hi, pair::add(heads.lo, doubled));
}

// a * b in no more words than it needs.
template <class A, class B>
VORN_INLINE auto product(A a, B b) {
  if constexpr (Multiword<A> || Multiword<B>)
    return mul(a, b);
  else
    return exact_product(a, b);
}

// c + a * b, and the same where c is the greater. The product is named in full, so that no
// product of pairs elsewhere is found through its arguments.
VORN_INLINE Triple fma(auto a, auto b, auto c) { return add(c, triple::product(a, b)); }
VORN_INLINE Triple fma_greater(auto a, auto b, auto c) {
  return add_lesser(c, triple::product(a, b));
}

// c - a * b: the opposite of pair::fms.
VORN_INLINE Triple fms(auto a, auto b, auto c) { return sub(c, triple::product(a, b)); }

// Word by word: exact if the factor is a power of two.
VORN_INLINE Triple scale(Triple a, long double factor) {
  return {a.hi * factor, a.mid * factor, a.lo * factor};
}

// The same value in words that do not overlap. They must come in falling order.
VORN_INLINE Triple resplit(Triple a) {
  const Pair upper = fp::fast_two_sum(a.hi, a.mid);
  const Pair lower = fp::fast_two_sum(upper.lo, a.lo);
  const Pair top = fp::fast_two_sum(upper.hi, lower.hi);
  return {top.hi, top.lo, lower.lo};
}

VORN_INLINE Pair to_pair(Triple a) { return pair::add_lesser(a.hi, tail(a)); }

// 1/a, by a second step of Newton's method.
VORN_INLINE Triple rcp(auto a) {
  const Pair estimate = pair::rcp(leading_pair(a));
  const Triple unit = mul(a, estimate);
  return {estimate.hi, estimate.lo, (((1 - unit.hi) - unit.mid) - unit.lo) * estimate.hi};
}

// The square root of a positive a, by a second step of Newton's method.
VORN_INLINE Triple sqrt(auto a) {
  const Pair root = pair::sqrt(leading_pair(a));
  const Triple residual = sub(a, sqr(root));
  return {root.hi, root.lo, ((residual.hi + residual.mid) + residual.lo) * (0.5 / root.hi)};
}

}  // namespace triple
}  // namespace vorn::quad
