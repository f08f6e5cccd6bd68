// sqrt(x^2 + y^2). The sum of squares is formed as a pair from heads so short that their squares
// are exact, and its square root is corrected by a step of Newton's method.
#include <vorn/power.h>

#include "explog/root/tiny_root.h"
#include "fp/fp.h"
#include "frame/report.h"

namespace vorn::explog {
namespace {

using Pair = fp::Pair<long double>;

constexpr int close_gap = 4;    // in binades; up to here the squares of both heads add exactly
constexpr int widest_gap = 64;  // beyond it, the smaller operand counts only in the rounding

// While the two exponents add up to no more than this, either way, nothing leaves the range.
constexpr int largest_exponent_sum = 14390;

// x^2, with a head of at most 32 bits.
VORN_INLINE Pair square(long double x) {
  const auto [hi, lo] = fp::split_by_multiple<48>(x);
  return {hi * hi, hi * lo + lo * x};
}

// `gap` is the number of binades between the operands.
VORN_INLINE Pair sum_of_squares(long double large, long double small, int gap) {
  const Pair first = square(large);
  if (gap > close_gap) return {first.hi, first.lo + small * small};
  const Pair second = square(small);
  const long double hi = fp::split_by_multiple<32>(first.hi + second.hi).hi;
  return {hi, ((first.hi - hi) + second.hi) + (first.lo + second.lo)};
}

// The root as a head of 32 bits and its correction.
VORN_INLINE Pair corrected_root(long double large, long double small, int gap) {
  const Pair sum = sum_of_squares(large, small, gap);
  const long double root = fp::sqrt(sum.hi + sum.lo);
  const auto [hi, lo] = fp::split_by_multiple<32>(root);
  return {hi, 0.5f * (lo + (((sum.hi - hi * hi) - hi * lo) + sum.lo) / root)};
}

VORN_INLINE long double hypotl_ordinary(long double large, long double small, int gap) {
  const auto [hi, lo] = corrected_root(large, small, gap);
  return hi + lo;
}

// The root of operands scaled up by 2^8270, scaled back. A root below the normal numbers is rounded
// once on their grid: rounded first to 64 bits, it could be rounded again to the wrong side of a
// subnormal.
VORN_INLINE long double scaled_back_root(long double large, long double small, int gap) {
  return fp::scaled_down_once<8270>(corrected_root(large, small, gap));
}

[[gnu::noinline]] long double hypotl_rare(long double x, long double y) {
  const long double a = fp::abs(x);
  const long double b = fp::abs(y);
  const auto overflow = [&] {
    return report(Error::hypot_overflow, fp::overflow<long double>(), a, b);
  };
  if (!fp::is_finite(x) || !fp::is_finite(y)) {
    const long double sum = fp::opaque(a + b);
    return fp::is_infinite(x) || fp::is_infinite(y) ? fp::infinity<long double> : sum;
  }

  const bool x_leads = fp::magnitude_bits(x) >= fp::magnitude_bits(y);
  const long double large = x_leads ? a : b;
  const long double small = x_leads ? b : a;
  const int gap = fp::biased_exponent(large) - fp::biased_exponent(small);
  if (gap > widest_gap) {
    const long double sum = a + b;
    return fp::is_infinite(sum) ? overflow() : sum;
  }
  if (fp::is_zero(large)) return 0;

  constexpr long double up = 0x1p8270L;
  constexpr long double down = 0x1p-8270L;
  if (fp::magnitude_below<1.0L>(large)) {
    const long double root = scaled_back_root(large * up, small * up, gap);
    flag_tiny_root(large, small, root);
    return root;
  }
  // Beside the largest finite value the root may lie closer to a number than the pair's roundings
  // in a directed mode, which could carry it to the other side, or below the largest finite value
  // where it lies above: so the pair is formed to nearest, and only its sum rounds in the caller's
  // direction.
  const Pair root =
      fp::run_in<fp::Mode::x87_nearest, corrected_root>(large * down, small * down, gap);
  const long double sum = root.hi + root.lo;
  return sum >= 0x1p8114L ? overflow() : sum * up;
}

}  // namespace

VORN_EXPORT long double __libm_hypotl_ex(long double x, long double y) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_hypotl_ex, x, y);

  const int difference = fp::exponent(x) - fp::exponent(y);
  const int gap = __builtin_abs(difference);
  if (gap > widest_gap || __builtin_abs(fp::exponent(x) + fp::exponent(y)) > largest_exponent_sum)
      [[unlikely]]
    return hypotl_rare(x, y);

  // Operands that are close give the same exact sums in either order.
  if (difference < -close_gap) return hypotl_ordinary(fp::abs(y), fp::abs(x), gap);
  return hypotl_ordinary(fp::abs(x), fp::abs(y), gap);
}

}  // namespace vorn::explog
