// The argument reduction of the fractional powers. With |x| = 2^(nq + r) * c * (1 + t), where
// 0 <= r < n and c is the midpoint of one of 32 equal slices of [1, 2),
//
//   |x|^(p/n) = 2^(pq) * (2^r * c)^(p/n) * (1 + t)^(p/n),   |t| <= 1/65.
#pragma once

#include "explog/root/midpoint_tables.h"
#include "fp/fp.h"

namespace vorn::explog {

// Whichever of two tables or constants belongs to the format T.
template <fp::Sse T>
constexpr const auto& by_format(const auto& for_double, const auto& for_float) {
  if constexpr (std::same_as<T, double>)
    return for_double;
  else
    return for_float;
}

struct ExponentQuotient {
  int quotient;
  unsigned remainder;
};

// The exponent of a normal x, divided by n toward minus infinity.
template <unsigned n, class T>
VORN_INLINE ExponentQuotient divide_exponent(const T& x) {
  constexpr int offset = (fp::Format<T>::bias + n - 1) / n;  // keeps the dividend unsigned
  const unsigned dividend = fp::exponent(x) + n * offset;
  return {static_cast<int>(dividend / n) - offset, dividend % n};
}

// |x| scaled into [1, 2), for a normal x.
template <fp::Sse T>
VORN_INLINE T significand_of(T x) {
  return fp::with_exponent(fp::abs(x), 0);
}

template <class T>
struct MidpointReduction {
  int q;
  unsigned row;  // 32r + k, for the kth midpoint
  T t;
};

// For a normal x.
template <unsigned n, fp::Sse T>
VORN_INLINE MidpointReduction<T> reduce_to_midpoint(T x) {
  constexpr int slice_shift = fp::Format<T>::fraction_bits - 5;
  constexpr auto& reciprocals = by_format<T>(midpoint_reciprocals, midpoint_reciprocals_f);
  const auto [q, r] = divide_exponent<n>(x);
  const unsigned k = (fp::bits(x) >> slice_shift) % 32;
  const T m = significand_of(x);
  const T midpoint = fp::from_bits<T>(fp::bits(fp::clear_low_bits<slice_shift>(m)) |
                                      fp::Bits<T>{1} << (slice_shift - 1));
  return {q, 32 * r + k, (m - midpoint) * reciprocals[k]};
}

// At |x| = 2^(nq) a root of order n, or a power p/n, is the power of two 2^q or 2^(pq). Rounded
// table entries and Newton's last step come within an ulp of it, which rounds to it to nearest
// but can end a unit to either side in a directed rounding. So a caller whose x has no fraction
// bits passes its computed value here with the remainder of the exponent (or the row, which is 0
// only with it), and gets the exact value where that is 0. The computed value is still evaluated,
// so that the flags stay those it raises.
template <class T>
VORN_RARE T exact_at_power_of_two(T computed, unsigned remainder, T exact) {
  return remainder == 0 ? exact : computed;
}

}  // namespace vorn::explog
