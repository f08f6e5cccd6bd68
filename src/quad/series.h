// Polynomials to about 128 bits, whose lower coefficients are pairs. The higher terms are too small
// to need that: they are summed in plain 80-bit arithmetic, on the head of the argument.
#pragma once

#include <cstddef>

#include "quad/multiword/pair.h"

namespace vorn::quad {

// How the sum of the higher terms meets the last coefficient that is a pair.
enum class Join : uint8_t { into_low_word, by_pair_sum };

// lower[0] + lower[1] * x + ... + x^pairs * (higher[0] + higher[1] * x + ...)
template <std::size_t pairs, std::size_t singles, Join join = Join::into_low_word>
struct Series {
  Pair lower[pairs];
  long double higher[singles];
};

// How the higher terms are summed. Now and then this decides the last bit of a result.
enum class Grouping : uint8_t {
  chains,     // from four terms on, in short chains that run side by side
  horner,     // in one chain
  by_parity,  // the even and the odd powers apart
  by_term,    // each on its own
  by_power,   // singly or in twos, each times a power of x that is formed apart
};

// c[0] * x + c[1] * x^2 + ...
template <Grouping grouping, std::size_t count>
VORN_INLINE long double higher_terms(long double x, const long double (&c)[count]) {
  if constexpr (grouping == Grouping::by_parity) {
    const long double x2 = x * x;
    return fp::horner_strided<1, 2>(x2, c) * x2 + fp::horner_strided<0, 2>(x2, c) * x;
  } else if constexpr (grouping == Grouping::by_power && count == 3) {
    return ((c[2] * x) * (x * x) + c[1] * (x * x)) + c[0] * x;
  } else if constexpr (grouping == Grouping::by_power) {
    static_assert(count == 4);
    return (c[3] * x + c[2]) * ((x * x) * x) + (c[1] * x + c[0]) * x;
  } else if constexpr (grouping == Grouping::by_term && count == 2) {
    return (c[1] * x) * x + c[0] * x;
  } else if constexpr (grouping == Grouping::by_term) {
    static_assert(count == 3);
    return ((c[2] * x) * (x * x) + (c[1] * x) * x) + c[0] * x;
  } else if constexpr (grouping == Grouping::horner || count <= 3) {
    return fp::horner(x, c) * x;
  } else if constexpr (count == 4) {
    return (x * x) * ((c[3] * x + c[2]) * x) + (c[1] * x + c[0]) * x;
  } else if constexpr (count == 5) {
    const long double x2 = x * x;
    return ((c[4] * x + c[3]) * (x2 * x2) + (c[2] * x + c[1]) * x2) + c[0] * x;
  } else {
    static_assert(count == 6);
    const long double x2 = x * x;
    return fp::horner(x, c[3], c[4], c[5]) * (x2 * x2) + fp::horner(x, c[0], c[1], c[2]) * x;
  }
}

// The series at x, by Horner's rule from coefficient `first` on.
template <Grouping grouping = Grouping::chains, std::size_t first = 0, std::size_t pairs,
          std::size_t singles, Join join>
VORN_INLINE Pair sum_series(const Series<pairs, singles, join>& series, Pair x) {
  const Pair& coefficient = series.lower[first];
  if constexpr (first + 1 < pairs)
    return pair::fma_greater(sum_series<grouping, first + 1>(series, x), x, coefficient);
  else if constexpr (join == Join::by_pair_sum)
    return pair::add_lesser(coefficient, higher_terms<grouping>(x.hi, series.higher));
  else
    return {coefficient.hi, coefficient.lo + higher_terms<grouping>(x.hi, series.higher)};
}

// x + excess * x, for |excess| < 1.
VORN_INLINE Pair times_one_plus(Pair x, Pair excess) { return pair::fma_greater(excess, x, x); }

// x + x^3 * series(x^2), given the square.
template <Grouping grouping = Grouping::chains>
VORN_INLINE Pair odd_series(const auto& series, Pair x, Pair square) {
  return times_one_plus(x, pair::mul(sum_series<grouping>(series, square), square));
}

}  // namespace vorn::quad
