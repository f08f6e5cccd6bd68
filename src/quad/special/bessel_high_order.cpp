// Jn and Yn from order 2 on, by the recurrence F(k-1) + F(k+1) = (2k/x) F(k).
//
// Upward it is stable for Y, and for J as long as k <= x. Beyond that J decays, and Miller's method
// runs downward from an order where J is negligible, and finds the scale of its sequence from
// J0 + 2 (J2 + J4 + ...) = 1. Results far out of range are recognised beforehand, so the engine's
// exponent holds every term without rescaling.
#include <vorn/exp_log.h>

#include <algorithm>
#include <utility>

#include "quad/special/bessel.h"

namespace vorn::quad::special::bessel {

namespace {

int bit_length(uint32_t n) { return static_cast<int>(std::bit_width(n)); }

// floor(x), or 2^64 - 1 if that is less.
uint64_t whole_part(Value x) {
  return x.exponent > 64 ? ~uint64_t{0} : fp::shift_right(x.high, 64 - x.exponent);
}

// Range -------------------------------------------------------------------------------------------

// log2 |Yn(x)|, from the leading term of its series and the exponents of n and x alone. It falls
// short by up to two bits an order, and more as x nears n.
double estimate_log2_y(uint32_t n, Value x) {
  const int length = bit_length(n);
  return n * (length - x.exponent - 1.442695) - (length - 3.6514961294) * 0.5;
}

// What that estimate misses at large orders. For x < n, with s = sqrt(n^2 - x^2) and
// d = n ln((n + s) / x) - s, Jn(x) is below e^-d, and |Yn(x)| is about e^d / sqrt(pi s / 2).
bool far_out_of_range(uint32_t n, Value x) {
  constexpr uint32_t large_order = 1024;
  constexpr Value limit = from_unsigned(11500);  // e^11500 > 2^16590
  if (n < large_order || whole_part(x) >= n) return false;

  const Value order = from_unsigned(n);
  const Value s = sqrt(normalise(multiply(subtract(order, x), add(order, x))));
  const Value decay = subtract(multiply(order, log(divide(add(order, s), x))), s);
  return subtract(limit, decay).is_negative();
}

// Where Miller's method starts --------------------------------------------------------------------

// Near the order m at which (e x / 2m)^m, and so Jm(x), has fallen 114 bits and a margin below its
// value at n. The damped iteration needs e x / 2m to stay clear of 1.
uint64_t start_by_series(uint32_t n, Value x) {
  constexpr float log2_e = 0x1.715476p0f;
  constexpr double target = 0x1.cdc552p6;  // 114 + log2 e
  const auto order = static_cast<float>(n);
  const float log_order = __libm_log2f(order);
  const float log_argument =  // of e x / 2
      __libm_log2f(static_cast<float>(x.high >> 1)) + static_cast<float>(x.exponent - 64) + log2_e;
  const auto offset =
      static_cast<float>(target - 0.5 * log_argument - (order + 0.5) * (log_argument - log_order));

  float m = (1 + order) + (0x1.1f2bc4p3f * log_order + 0x1.47bb22p4f);
  for (int step = 0; step < 3; ++step) {
    const float log_m = __libm_log2f(m);
    const auto solved = static_cast<float>((5.0 * log_m + offset) / (log_m - log_argument));
    const float damped = 0.5f * (m + solved);
    if (damped > order) m = damped;
  }
  return std::max(static_cast<uint64_t>(m + (1 - 0x1p-24)), uint64_t{n} + 1);
}

// J decays most slowly for x = n, where c cbrt(n) further orders take about 1.36 c^1.5 bits off it.
uint64_t start_past_transition(uint32_t n) {
  constexpr uint64_t widths = 22;
  uint64_t cube_root = 1;
  while (cube_root * cube_root * cube_root < n) ++cube_root;
  return n + widths * cube_root;
}

uint64_t start_order(uint32_t n, Value x) {
  constexpr uint32_t series_holds_throughout = 160;
  const bool far_from_transition = n <= series_holds_throughout || 2 * whole_part(x) < n;
  return far_from_transition ? start_by_series(n, x) : start_past_transition(n);
}

// The recurrences ---------------------------------------------------------------------------------

// (2k/x) term
VORN_INLINE Value weighted(Value term, uint64_t k, Value inverse_x) {
  return multiply(term, multiply(inverse_x, from_unsigned(2 * k)));
}

Value recur_upward(Kind kind, uint32_t n, Value x) {
  const Value inverse_x = reciprocal(x);
  Value previous = low_order(kind, 0, x);
  Value term = low_order(kind, 1, x);
  for (uint32_t k = 1; k < n; ++k) {
    // For a tiny x the difference is just the product, whose leading zeros would pile up.
    const Value next = normalise(subtract(weighted(term, k, inverse_x), previous));
    previous = std::exchange(term, next);
  }
  return term;
}

Value recur_downward(uint32_t n, Value x) {
  const Value inverse_x = reciprocal(x);
  Value previous = zero;
  Value term = one;
  Value even_terms = zero;
  Value wanted = zero;
  for (uint64_t k = start_order(n, x); k != 0; --k) {
    if (k == n) wanted = term;
    if (k % 2 == 0) even_terms = add(even_terms, term);
    const Value next = subtract(normalise(weighted(term, k, inverse_x)), normalise(previous));
    previous = std::exchange(term, next);
  }
  return divide(wanted, add(term, scale(even_terms, 1)));
}

}  // namespace

Value high_order_j(uint32_t order, Value x) {
  // Jn(x) Yn(x) is about -1 / (pi n) for a small x.
  const double log2_j = (1 - bit_length(order)) - estimate_log2_y(order, x);
  if (log2_j < min_subnormal_exponent - 1 || far_out_of_range(order, x))
    return {0, -huge_exponent, top_bit, 0};
  return whole_part(x) < order ? recur_downward(order, x) : recur_upward(Kind::first, order, x);
}

Value high_order_y(uint32_t order, Value x) {
  if (estimate_log2_y(order, x) > max_exponent || far_out_of_range(order, x))
    return {minus, huge_exponent, top_bit, 0};
  return recur_upward(Kind::second, order, x);
}

}  // namespace vorn::quad::special::bessel
