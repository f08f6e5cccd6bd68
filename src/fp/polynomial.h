// Horner's rule, unrolled. Coefficients run from the lowest power up, and may be stored in a
// narrower format than x: a double loads onto the x87 four times as fast as an 80-bit value. A
// type for which coefficient_after(c, inner) is defined, such as x87::Wide, is formed by it
// once the inner terms are known, so that it waits in no register.
#pragma once

#include <cstddef>

#include "fp/arithmetic.h"

namespace vorn::fp {

// c0 + x * (c1 + x * (c2 + ...))
template <MulAdd mode = MulAdd::separate, class T, std::floating_point First, class... Rest>
VORN_INLINE T horner([[maybe_unused]] T x, First first, Rest... rest) {
  if constexpr (sizeof...(rest) == 0)
    return first;
  else
    return mul_add<mode>(horner<mode>(x, rest...), x, first);
}

// c[first] + x * (c[first + stride] + x * (c[first + 2 * stride] + ...)), to the end of c, or to
// c[end - 1] where an end is given. With a stride of 2 and the argument squared, this is the even
// or the odd half of a polynomial.
template <std::size_t first, std::size_t stride, MulAdd mode = MulAdd::separate,
          std::size_t end = 0, class T, class Coefficient, std::size_t size>
VORN_INLINE T horner_strided([[maybe_unused]] T x, const Coefficient (&c)[size]) {
  constexpr std::size_t last = end == 0 ? size : end;
  static_assert(first < last && last <= size);
  if constexpr (!requires { coefficient_after(c[first], x); }) {
    if constexpr (first + stride >= last)
      return c[first];
    else
      return mul_add<mode>(horner_strided<first + stride, stride, mode, end>(x, c), x, c[first]);
  } else if constexpr (first + stride >= last) {
    return coefficient_after(c[first], x);
  } else {
    const T inner = horner_strided<first + stride, stride, mode, end>(x, c);
    return mul_add<mode>(inner, x, coefficient_after(c[first], inner));
  }
}

template <MulAdd mode = MulAdd::separate, class T, class Coefficient, std::size_t size>
VORN_INLINE T horner(T x, const Coefficient (&c)[size]) {
  return horner_strided<0, 1, mode>(x, c);
}

// The polynomial of the first `count` coefficients of c, for a series that serves at two lengths.
template <std::size_t count, MulAdd mode = MulAdd::separate, class T, class Coefficient,
          std::size_t size>
VORN_INLINE T horner_of_first(T x, const Coefficient (&c)[size]) {
  return horner_strided<0, 1, mode, count>(x, c);
}

// The same polynomial as its even and odd halves in x^2, E(x^2) + x O(x^2): two chains of half the
// length, for where the latency of one long chain is what counts.
template <MulAdd mode = MulAdd::separate, class T, class Coefficient, std::size_t size>
VORN_INLINE T horner_by_halves(T x, const Coefficient (&c)[size]) {
  const T x2 = x * x;
  return mul_add<mode>(horner_strided<1, 2, mode>(x2, c), x, horner_strided<0, 2, mode>(x2, c));
}

}  // namespace vorn::fp
