// acosh x = ln(x + sqrt(x^2 - 1)) for x >= 1.
//
// Near 1, where that cancels, acosh(1 + t) = sqrt(2t) * (1 + P(t)) with P(0) = 0, by two series.
// Beyond, S = x + sqrt(x^2 - 1) as a head and a tail: by one step of Newton's method on the root
// below 32, and as 2x - 1/(x + sqrt(x^2 - 1)), with ever fewer terms of that fraction, up to
// 2^34, where the 1 no longer counts.
#include <vorn/hyperbolic.h>

#include "explog/hyperbolic/inverse_extended.h"

namespace vorn::explog::hyperbolic::extended {
namespace {

// Coefficients of t to t^6, for t < 2^-9.
constexpr fp::x87::Wide short_series[] = {-0x1.5555555555555556p-4L,  0x1.33333333333323f8p-6L,
                                          -0x1.6db6db6db5469134p-8L,  0x1.f1c71c59d37a7b8ap-10L,
                                          -0x1.6e8b3b15602da3bep-11L, 0x1.1b5f02c83fb77a18p-12L};

// For t < 1/4: the tails of the coefficients of t and t^2 beyond their heads, and t^3 to t^14.
constexpr double t_head = -0x1.556p-4;
constexpr double t2_head = 0x1.334p-6;
constexpr fp::x87::Wide long_series[] = {
    0x1.55555555555577c4p-17L,  -0x1.9999999999dca376p-19L, -0x1.6db6db6db6d92cfep-8L,
    0x1.f1c71c71c5996f94p-10L,  -0x1.6e8ba2e86360dbb2p-11L, 0x1.1c4ec4deb6c02cd4p-12L,
    -0x1.c999968abfe24cbcp-14L, 0x1.7a87472cf722fa5ap-15L,  -0x1.3fda6a96c1647f0cp-16L,
    0x1.12c2a56164f31d9ap-17L,  -0x1.dc52b82b394ee8c2p-19L, 0x1.951e6fb285bb8feap-20L,
    -0x1.305bb1fe615e327ap-21L, 0x1.22aa9c589ab510f6p-23L};

// sqrt(2t) as a head of 12 bits and a tail, for t = t_hi + t_lo.
VORN_INLINE libm_k80_pair root_of_twice(long double t_hi, long double t_lo) {
  const long double twice_hi = 2 * t_hi;
  const long double twice_lo = 2 * t_lo;
  const long double root = fp::sqrt(twice_hi + twice_lo);
  const auto [hi, lo] = fp::split_by_multiple<52>(root);
  return {hi, 0.5L * ((((twice_hi - hi * hi) - hi * lo) + twice_lo) / root + lo)};
}

VORN_INLINE long double near_one(long double t) {
  const auto [t_hi, t_lo] = fp::split_by_multiple<52>(t);
  const auto root = root_of_twice(t_hi, t_lo);
  if (t < 0x1p-9L) {
    const long double t2 = t * t;
    const long double p = fp::horner_strided<1, 2>(t2, short_series) * t2 +
                          fp::horner_strided<0, 2>(t2, short_series) * t;
    return root.hi + ((p * (root.hi + root.lo)) + root.lo);
  }
  // P = head + tail, where the head's terms are exact.
  const long double square_lo = t_lo * t + t_hi * t_lo;
  const long double square = square_lo + t_hi * t_hi;
  const long double rest = square * fp::horner_strided<1, 2>(square, long_series) +
                           t * fp::horner_strided<0, 2>(square, long_series);
  const long double lead = t2_head * (t_hi * t_hi) + t_head * t_hi;
  const long double head = fp::split_at_place<-11>(lead).hi;
  const long double tail = ((rest + t2_head * square_lo) + t_head * t_lo) + (lead - head);
  return (root.hi + head * root.hi) + ((head * root.lo + tail * (root.hi + root.lo)) + root.lo);
}

// ln S for x >= 1.25.
VORN_INLINE long double ln_of_sum(long double x) {
  if (!fp::magnitude_below<0x1p34L>(x)) return ln_of_twice(x);
  if (fp::magnitude_below<32.0L>(x)) {
    const auto [x_hi, x_lo] = fp::split_at_place<-11>(x);
    const auto [root_hi, root_lo] = refined_root(x_hi * x_hi - 1, x_hi * x_lo + x * x_lo);
    return ln_of_pair(x_hi + root_hi, x_lo + root_lo);
  }
  // 1/(x + sqrt(x^2 - 1)) by as many terms of its continued fraction as count.
  const long double twice_x = x + x;
  const long double head = fp::split_by_multiple<32>(twice_x).hi;
  const long double inverse = fp::magnitude_below<2048.0L>(x)
                                  ? -1 / (fp::sqrt((x - 1) * (x + 1)) + x)
                              : fp::magnitude_below<0x1p18L>(x) ? -1 / (twice_x + -1 / twice_x)
                                                                : -1 / twice_x;
  return ln_of_pair(head, (twice_x - head) + inverse);
}

// Below 1, an infinity, a NaN or an unnormal.
VORN_RARE long double acoshl_rare(long double x) {
  if (fp::biased_exponent(x) == 0x7fff && !fp::sign_bit(x)) return fp::times_one(x);
  if (fp::is_nan_operand(x)) return fp::times_one(x);
  return report<long double>(Error::acosh_domain, fp::invalid(), x);
}

}  // namespace

// 1 gives +0 before the control word is touched.
VORN_EXPORT long double __libm_acoshl_ex(long double x) {
  if (fp::fields(x).sign_exponent == 0x3fff && fp::fields(x).significand == uint64_t{1} << 63)
    return 0;
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_acoshl_ex, x);
  if (!fp::is_normal(x) || fp::sign_bit(x) || x < 1) [[unlikely]]
    return acoshl_rare(x);
  if (x < 1.25L) return near_one(x - 1);
  return ln_of_sum(x);
}

}  // namespace vorn::explog::hyperbolic::extended
