// x * 2^n in binary128. Only a result outside the normal range is rounded.
#include <vorn/quad.h>

#include <algorithm>

#include "frame/report.h"
#include "quad/exact/integral.h"
#include "quad/exact/order.h"

namespace vorn::quad {
namespace {

// Enough to carry any finite value beyond either end of the range.
constexpr int64_t largest_step = 1 << 16;

// Only an underflow to zero is reported; a subnormal result is not.
VORN_RARE Quad scale_generally(Quad x, int64_t n, RangeErrors errors) {
  if (fp::is_nan(x)) return quieted(x);
  if (fp::is_infinite(x) || fp::is_zero(x)) return x;
  signal_if_subnormal(x);

  Wide scaled = widen(x);
  scaled.exponent += std::clamp(n, -largest_step, largest_step);
  const auto [result, range] = pack(scaled);
  if (range == Range::overflow) return report(errors.overflow, result, x);
  return fp::is_zero(result) ? report(errors.underflow, result, x) : result;
}

VORN_INLINE Quad scale(Quad x, int64_t n, RangeErrors errors) {
  const uint64_t field = fp::biased_exponent(x) + static_cast<uint64_t>(n);
  if (!fp::is_normal(x) || field - 1 >= Format::special_exponent - 1) [[unlikely]]
    return scale_generally(x, n, errors);
  return from_words(high_word(x) + (static_cast<uint64_t>(n) << 48), low_word(x));
}

// An integral y, or the largest step if it is beyond that.
VORN_INLINE int64_t to_step(Quad y) {
  if (fp::is_zero(y)) return 0;
  const int64_t magnitude = fp::magnitude_below<double{largest_step}>(y)
                                ? widen(y).significand >> (127 - fp::exponent(y))
                                : largest_step;
  return fp::sign_bit(y) ? -magnitude : magnitude;
}

// x times 0 or infinity.
Quad scale_infinitely(Quad x, bool downward) {
  if (downward ? fp::is_infinite(x) : fp::is_zero(x)) return invalid_operation();
  return with_sign(fp::sign_bit(x), downward ? zero : infinity);
}

}  // namespace

VORN_EXPORT Quad __ldexpq(Quad x, int n) {
  return scale(x, n, {Error::ldexp_overflow, Error::ldexp_underflow});
}

VORN_EXPORT Quad __scalbnq(Quad x, int n) {
  return scale(x, n, {Error::scalbn_overflow, Error::scalbn_underflow});
}

VORN_EXPORT Quad __scalblnq(Quad x, long n) {
  return scale(x, n, {Error::scalbln_overflow, Error::scalbln_underflow});
}

VORN_EXPORT Quad __scalbq(Quad x, Quad y) {
  if (!fp::is_normal(x) || !fp::is_normal(y)) [[unlikely]] {
    if (is_unordered(x, y))
      return quieted(fp::magnitude_bits(x) >= fp::magnitude_bits(y) ? x : y, x, y);
    signal_if_subnormal(x, y);
    if (fp::is_infinite(y)) return scale_infinitely(x, fp::sign_bit(y));
  }
  if (!is_integral(y)) return invalid_operation();
  return scale(x, to_step(y), {Error::scalb_overflow, Error::scalb_underflow});
}

}  // namespace vorn::quad
