// The hyperbolic functions in the 80-bit format to about 73 bits. All of it needs the x87 at its
// full precision.
//
// Below 1/2 they are polynomials whose degree grows with |x|. From there on they come from the
// exponentials, with 256 steps to the octave as in exp/reductionl.h.
#pragma once

#include "explog/exp/reductionl.h"
#include "explog/hyperbolic/range.h"
#include "fp/x87.h"

namespace vorn::explog::hyperbolic::extended {

inline constexpr long double tiny = 0x1p-75L;
inline constexpr long double long_series_start = 0x1p-5L;
inline constexpr long double table_start = 0.5L;
inline constexpr long double falling_negligible = 0x1.a2a9308cb3058314p4L;  // ln 2^37.75
inline constexpr long double overflow_limit = 0x1.62e9bb80635d81d4p13L;     // ln 2^16385

VORN_INLINE long double sinh_of_tiny(const long double& x) {
  return fp::biased_exponent(x) == 0 ? underflowing_outward(x) : nudged_outward<75>(x);
}

// The short series. sinh x - x and cosh x - 1 with one, two and four terms.

inline constexpr long double sinh_one_term = 0x1.555555555aaaaaaap-3L;
inline constexpr long double sinh_two_terms[] = {0x1.555555555554e666p-3L,
                                                 0x1.111111d41d420e5cp-7L};
inline constexpr long double sinh_four_terms[] = {0x1.5555555555555556p-3L, 0x1.111111111111b93p-7L,
                                                  0x1.a01a019e4342328cp-13L,
                                                  0x1.71e05454478f9276p-19L};

inline constexpr long double cosh_one_term = 0x1.0000000001aaaaaap-1L;
inline constexpr long double cosh_two_terms[] = {0x1.ffffffffffffe7bcp-2L,
                                                 0x1.555555aaaaaab2dcp-5L};
inline constexpr long double cosh_four_terms[] = {
    0x1.fffffffffffffff6p-2L, 0x1.55555555555a371cp-5L, 0x1.6c16c167c6e8c37p-10L,
    0x1.a01d9e4f17b1c06ap-16L};

// sinh x - x, for tiny <= |x| < long_series_start.
VORN_INLINE long double sinh_excess(const long double& x) {
  if (fp::magnitude_below<0x1p-17L>(x)) return sinh_one_term * x * x * x;
  const long double x2 = x * x;
  if (fp::magnitude_below<0x1p-10L>(x)) return fp::horner(x2, sinh_two_terms) * x2 * x;
  return series(x2, sinh_four_terms) * x;
}

// cosh x - 1, likewise.
VORN_INLINE long double cosh_excess(const long double& x) {
  if (fp::magnitude_below<0x1p-18L>(x)) return cosh_one_term * x * x;
  const long double x2 = x * x;
  if (fp::magnitude_below<0x1p-11L>(x)) return fp::horner(x2, cosh_two_terms) * x2;
  return series(x2, cosh_four_terms);
}

// The long series, for |x| < 1/2. The head of x has at most 14 bits and the heads of 1/6 and 1/24
// have 16, so that the leading terms are exact, or nearly.

VORN_INLINE libm_k80_pair square_of(long double x, libm_k80_pair parts) {
  return {parts.hi * parts.hi, parts.hi * parts.lo + x * parts.lo};
}

VORN_INLINE libm_k80_pair sinh_by_long_series(long double x) {
  constexpr double c3_head = 0x1.5554p-3;
  static constexpr long double c[] = {// the tail of c3, and c5 to c17
                                      0x1.55555555555554c8p-19L, 0x1.1111111111111112p-7L,
                                      0x1.a01a01a01a01993cp-13L, 0x1.71de3a556c855cf2p-19L,
                                      0x1.ae64567f18cc7a7cp-26L, 0x1.612461b6b4a25158p-33L,
                                      0x1.ae7dfc79472f22bap-41L, 0x1.970696db49480d72p-49L};

  const auto parts = fp::split_at_place<-15>(x);
  const auto square = square_of(x, parts);

  // sinh(x) / x - 1
  const libm_k80_pair excess = {c3_head * square.hi, series(x * x, c) + c3_head * square.lo};
  const auto [hi, error] = fp::fast_two_sum(parts.hi, parts.hi * excess.hi);
  return {hi, error + (parts.lo + (x * excess.lo + parts.lo * excess.hi))};
}

VORN_INLINE libm_k80_pair cosh_by_long_series(long double x) {
  constexpr double c4_head = 0x1.5554p-5;
  static constexpr long double c[] = {// the tail of c4, and c6 to c16
                                      0x1.5555555555567f5cp-21L, 0x1.6c16c16c16c1685ap-10L,
                                      0x1.a01a01a01a0eea1ap-16L, 0x1.27e4fb776d3fad4cp-22L,
                                      0x1.1eed8f4cc95ef01ap-29L, 0x1.93964d9203858574p-37L,
                                      0x1.b04d22a3610e15bp-45L};

  const long double x2 = x * x;
  const auto square = square_of(x, fp::split_at_place<-15>(x));

  // (cosh x - 1) / x^2 - 1/2
  const libm_k80_pair excess = {c4_head * square.hi, series(x2, c) + c4_head * square.lo};
  const long double quadratic = 0.5 * square.hi;
  const long double quartic = excess.hi * square.hi;
  const long double head = fp::round_to_place<-15>(quartic + quadratic);
  const long double tail = (square.lo * excess.hi + x2 * excess.lo) + 0.5 * square.lo;
  return {1 + head, tail + ((quadratic - head) + quartic)};
}

// The exponentials.

// y = (256m + j) * ln2/256 + r, and e^(+-r) = 1 +- (head + odd) + even.
struct Expansion {
  int m;
  int j;
  long double head;  // of at most 32 bits, like the table's heads
  long double odd;
  long double even;
};

VORN_INLINE long double upper_half(long double x) { return fp::x87::halves(x).hi; }

template <class Constant>
VORN_INLINE Expansion expand(const Step<Constant>& step, long double y) {
  const auto [steps, parts] = reduce_by<upper_half>(step, y);
  const auto [m, j] = split_steps<256>(steps);
  const long double r = parts.lo + parts.hi;
  return {m, j, parts.hi, parts.lo + odd_curvature(r), even_curvature(r)};
}

// e^y / 2^m, where e^-y is not needed.
VORN_INLINE libm_k80_pair rising_alone(Expansion e) {
  return times_256th_root(e.j, {e.head, e.even + e.odd});
}

// Each exponential is finished before the next is begun, or the x87 would run out of registers.
VORN_INLINE libm_k80_pair settled(libm_k80_pair value) {
  return {fp::x87::settled(value.hi), fp::x87::settled(value.lo)};
}

// root * (1 + head + rest)
VORN_INLINE libm_k80_pair rising(const fp::Pair<double>& root, long double head, long double rest) {
  const long double whole = static_cast<long double>(root.hi) + root.lo;
  const long double low = fp::x87::settled(rest * whole + head * root.lo);
  const auto [hi, error] = fp::fast_two_sum<long double>(root.hi, head * root.hi);
  return settled({hi, (root.lo + error) + low});
}

// root * (1 - head + rest)
VORN_INLINE libm_k80_pair falling(const fp::Pair<double>& root, long double head,
                                  long double rest) {
  const long double whole = static_cast<long double>(root.hi) + root.lo;
  const long double low = fp::x87::settled(rest * whole - head * root.lo);
  const auto [hi, error] = fp::fast_two_difference<long double>(root.hi, head * root.hi);
  return settled({hi, (root.lo + error) + low});
}

VORN_INLINE UnscaledExponentials<long double> exponentials(Expansion e) {
  const long double rising_rest = fp::x87::settled(e.even + e.odd);
  const long double falling_rest = fp::x87::settled(e.even - e.odd);
  return {{rising(__libm_expl_table_256[128 + e.j], e.head, rising_rest),
           falling(__libm_expl_table_256[128 - e.j], e.head, falling_rest)},
          e.m};
}

// sign * e^y / 2, for falling_negligible <= y < overflow_limit.
VORN_INLINE long double half_exp(Expansion e, double sign = 1) {
  return scale_in_two(rounded(times(rising_alone(e), sign)), e.m - 1, false);
}

}  // namespace vorn::explog::hyperbolic::extended
