// x * 2^n by work on the exponent field. Only a result below the normal range is rounded, and only
// once, by a multiplication.
#pragma once

#include <algorithm>

#include "exact/exponent/field.h"

namespace vorn::exact {

// Takes any number out of the range of any format.
inline constexpr int count_limit = 1 << 16;

VORN_INLINE int clamp_count(int64_t n) {
  return static_cast<int>(std::clamp<int64_t>(n, -count_limit, count_limit));
}

// Whether x and x * 2^n are both normal. No sum here can overflow, whatever n is.
template <class T>
VORN_INLINE bool scales_plainly(const T& x, int64_t n) {
  const uint64_t field = fp::biased_exponent(x) + static_cast<uint64_t>(n);
  return has_normal_exponent(x) && field - 1 < fp::Format<T>::special_exponent - 1;
}

template <class T>
VORN_INLINE T scale_plainly(const T& x, int64_t n) {
  if constexpr (fp::Extended<T>)
    return fp::from_fields(fp::fields(x).sign_exponent + n, fp::fields(x).significand);
  else
    return fp::add_to_exponent(x, static_cast<int>(n));
}

// Where the true result lies. `vanishing` is below half the smallest subnormal.
enum class Range : uint8_t { vanishing, subnormal, normal, excessive };

template <class T>
struct Scaled {
  T value;
  Range range;
};

// For a finite, non-zero x.
template <class T>
VORN_INLINE Scaled<T> scale(const T& x, int64_t n) {
  using Format = fp::Format<T>;
  const auto [digits, own_exponent] = normalise(x);
  const int exponent = own_exponent + clamp_count(n);
  if (is_normal_exponent<T>(exponent)) return {replace_exponent(digits, exponent), Range::normal};
  if (exponent > 0) return {fp::overflow<T>(fp::sign_bit(x)), Range::excessive};
  if (exponent < Format::min_exponent - Format::digits)
    return {fp::underflow<T>(fp::sign_bit(x)), Range::vanishing};

  const T lifted = replace_exponent(digits, exponent + subnormal_lift<T>);
  return {lifted * fp::pow2<T>(-subnormal_lift<T>), Range::subnormal};
}

}  // namespace vorn::exact
