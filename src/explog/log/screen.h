// What the logarithms do with arguments that their algorithms do not cover.
#pragma once

#include "fp/fp.h"
#include "frame/report.h"

namespace vorn::explog {

struct LogErrors {
  Error pole;
  Error domain;
};

inline constexpr LogErrors log_errors = {Error::log_pole, Error::log_domain};
inline constexpr LogErrors log2_errors = {Error::log2_pole, Error::log2_domain};
inline constexpr LogErrors log10_errors = {Error::log10_pole, Error::log10_domain};
inline constexpr LogErrors log1p_errors = {Error::log1p_pole, Error::log1p_domain};

template <class T>
VORN_INLINE bool is_one(const T& x) {
  return fp::bits(x) == fp::bits(T{1});
}

template <class T>
VORN_INLINE bool is_positive_subnormal(const T& x) {
  return fp::is_subnormal(x) && !fp::sign_bit(x);
}

// The logarithm of 1, a zero, a negative number, an infinity or a NaN. A positive subnormal comes
// here only if the caller's modes take it for zero.
template <LogErrors errors, class T>
VORN_RARE T log_rare(T x) {
  if (is_one(x)) return 0;  // the algorithms would give -0 when rounding downward
  if (fp::is_zero(x) || is_positive_subnormal(x)) return report<T>(errors.pole, fp::pole(true), x);
  if (fp::sign_bit(x) && !fp::is_nan_operand(x)) return report<T>(errors.domain, fp::invalid(), x);
  return x + x;
}

// ln(1 + x) for x <= -1, an infinity or a NaN.
template <class T>
VORN_RARE T log1p_rare(T x) {
  if (!fp::sign_bit(x) || fp::is_nan_operand(x)) return x + x;
  if (x == -1) return report<T>(log1p_errors.pole, fp::pole(true), x);
  return report<T>(log1p_errors.domain, fp::invalid(), x);
}

// 1 + x, but never overflowing, as the largest finite number would when rounding upward.
template <class T>
VORN_INLINE T one_plus(T x) {
  if (fp::bits(x) == fp::Format<T>::max_finite) [[unlikely]]
    return x;
  return 1 + x;
}

// How a subnormal argument is told from zero. Both tests raise the denormal flag.
enum class ZeroTest : uint8_t {
  comparison,  // it counts as zero under denormals-are-zero
  sum,         // x + 0: under flush-to-zero too
};

// algorithm(y, lift) is the logarithm of y * 2^-lift, for a positive normal y. Arguments that
// cannot be written so, and 1, go to special(x).
template <auto algorithm, auto special, ZeroTest test = ZeroTest::comparison, fp::Sse T>
VORN_INLINE T screened(T x) {
  constexpr int subnormal_lift = 64;
  int lift = 0;
  if (!fp::positive_in<fp::min_normal<T>, fp::infinity<T>>(x) || is_one(x)) [[unlikely]] {
    if (!is_positive_subnormal(x) || (test == ZeroTest::sum ? x + 0 : x) == 0) return special(x);
    x *= fp::pow2<T>(subnormal_lift);
    lift = subnormal_lift;
  }
  return static_cast<T>(algorithm(x, lift));
}

}  // namespace vorn::explog
