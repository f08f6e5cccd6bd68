// How log, log2 and log10 sort their argument.
#pragma once

#include "quad/explog/log/reduction.h"

namespace vorn::quad::logarithm {

template <double reach>
VORN_INLINE bool is_near_one(Quad x) {
  constexpr uint64_t from = high_word(1 - reach);
  constexpr uint64_t to = high_word(1 + reach);
  return high_word(x) - from < to - from;
}

// Whether x is positive, finite, and beyond the reach of the series.
VORN_INLINE bool takes_tables(Quad x) {
  return high_word(x) < high_word(infinity) && !fp::is_zero(x) && !is_near_one<outer_reach>(x);
}

// decompose(), for an x that may be subnormal.
VORN_INLINE Argument decompose_any(Quad x) {
  if (fp::biased_exponent(x) != 0) [[likely]]
    return decompose(x);
  fp::raise_denormal();
  const auto [y, exponent] = split_normalised(x);
  return {y, exponent, leading_bits(y.hi)};
}

// The logarithm of an x that does not take the tables, given the two series for log(1 + f).
template <Pair outer_series(Pair), Pair inner_series(Pair), Error pole, Error domain>
[[gnu::noinline]] Quad without_tables(Rounding direction, Quad x) {
  if (is_near_one<outer_reach>(x)) {
    if (fp::bits(x) == fp::bits(one)) return zero;
    const Pair f = minus_one(split(x));
    return to_quad(is_near_one<inner_reach>(x) ? inner_series(f) : outer_series(f), direction);
  }
  if (fp::is_nan(x)) return quieted(x);
  if (fp::is_zero(x)) return pole_error(pole, true, x);
  return fp::sign_bit(x) ? domain_error(domain, x) : x;
}

}  // namespace vorn::quad::logarithm
