// x^2 + y^2 as a pair and a power of two, for the complex functions. The operands are scaled so
// that no partial product leaves the range, and squared by Dekker's method.
#include "explog/root/kernels.h"
#include "fp/fp.h"

namespace vorn::explog {
namespace {

// By the size of the larger operand, both are scaled by 2^step twice, once or not at all.
template <class T>
struct Scaling;

template <>
struct Scaling<double> {
  static constexpr int step = 513;
  static constexpr double huge = 0x1p624;
  static constexpr double large = 0x1.fffffffffffffp510;
  static constexpr double small = 0x1p-402;
  static constexpr double tiny = 0x1.fffffffffffffp-565;
};

template <>
struct Scaling<long double> {
  static constexpr int step = 8193;
  static constexpr long double huge = 0x1p8326L;
  static constexpr long double large = 0x1.fffffffffffffffep8190L;
  static constexpr long double small = 0x1p-8060L;
  static constexpr long double tiny = 0x1.fffffffffffffffep-8256L;
};

// Brings the larger operand between 2^-402 and 2^511 in double: 2^700, say, takes two steps down
// to 2^-326, and 2^-500 takes one step up to 2^13.
template <class T>
VORN_INLINE int steps_up(T larger) {
  using Limit = Scaling<T>;
  if (larger >= Limit::large) return larger >= Limit::huge ? -2 : -1;
  if (larger <= Limit::small) return larger <= Limit::tiny ? 2 : 1;
  return 0;
}

// Needs large >= small >= 0, since fast_two_sum is sure of the exact error only when its first
// operand is not the smaller. The partial products enter from the largest down, and the errors
// gather in the low part.
template <class T>
VORN_INLINE fp::Pair<T> add_squares(T large, T small) {
  constexpr int dropped = fp::Format<T>::digits / 2 + 1;
  const auto [large_hi, large_lo] = fp::split<dropped>(large);
  const auto [small_hi, small_lo] = fp::split<dropped>(small);
  const auto first = fp::fast_two_sum(large_hi * large_hi, 2 * large_hi * large_lo);
  const auto second = fp::fast_two_sum(first.hi, small_hi * small_hi);
  const auto third = fp::fast_two_sum(second.hi, 2 * small_hi * small_lo);
  const T errors = third.lo + (second.lo + (first.lo + large_lo * large_lo));
  return {third.hi, errors + small_lo * small_lo};
}

template <class T>
VORN_INLINE T scaled_sum_of_squares(fp::Pair<T>& sum, const T& x, const T& y) {
  if (fp::is_zero(x) && fp::is_zero(y)) [[unlikely]] {
    sum = {x, y};
    return 0;
  }

  const bool x_leads = fp::magnitude_bits(x) > fp::magnitude_bits(y);
  const T& leading = x_leads ? x : y;
  const T& trailing = x_leads ? y : x;
  // From a gap of 56 binades in double, or 67 in long double, the smaller square lies below the
  // last bit of the pair. Taking it as zero also keeps its products from underflowing.
  const bool negligible =
      fp::true_exponent(leading) - fp::true_exponent(trailing) >= fp::Format<T>::digits + 3;
  T large = fp::abs(leading);
  T small = negligible ? 0 : fp::abs(trailing);

  constexpr int step = Scaling<T>::step;
  const int steps = steps_up(large);
  // Two steps take two products, because their joint factor, 2^1026 in double, is itself beyond
  // the range of the format.
  for (int count = __builtin_abs(steps); count > 0; --count) {
    const T factor = fp::pow2<T>(steps > 0 ? step : -step);
    large *= factor;
    small *= factor;
  }
  sum = add_squares(large, small);
  // Scaling the operands by 2^(step * steps) scales the squares by twice that exponent, which the
  // result undoes: two steps down in double return 2052.
  return -2 * step * steps;
}

}  // namespace

VORN_EXPORT double __libm_hypot2_k64(libm_k64_pair* sum, double x, double y) {
  return scaled_sum_of_squares(*sum, x, y);
}

VORN_EXPORT long double __libm_hypot2l_k80(libm_k80_pair* sum, long double x, long double y) {
  return scaled_sum_of_squares(*sum, x, y);
}

}  // namespace vorn::explog
