// asinh x = sign(x) * ln(a + sqrt(a^2 + 1)), where a = |x|.
//
// Below 1/2 odd series whose length grows with a. Beyond, S = a + sqrt(a^2 + 1) as a head and a
// tail: by one step of Newton's method on the root below 32, and as 2a + 1/(a + sqrt(a^2 + 1)),
// with ever fewer terms of that fraction, up to 2^38, where the 1 no longer counts.
#include <vorn/hyperbolic.h>

#include "explog/hyperbolic/inverse_extended.h"

namespace vorn::explog::hyperbolic::extended {
namespace {

constexpr ShortSeries short_series = {-0x1.5555555549d0369ep-3L,
                                      {-0x1.55555555555503e8p-3L, 0x1.333331f333344c48p-4L},
                                      {-0x1.5555555555555544p-3L, 0x1.33333333330e6e8p-4L,
                                       -0x1.6db6db493a22537cp-5L, 0x1.f1b66874c6e631dp-6L}};

// The tails of the coefficients of x^3 and x^5, and those of x^7 to x^41.
constexpr fp::x87::Wide long_series[] = {
    -0x1.55555555555549e8p-15L, -0x1.9999999999b42332p-17L, -0x1.6db6db6db6daf9bep-5L,
    0x1.f1c71c71c6f4cc18p-6L,   -0x1.6e8ba2e8b56cacf2p-6L,  0x1.1c4ec4ebe1b162a6p-6L,
    -0x1.c999998a7656db5ap-7L,  0x1.7a8786b216729984p-7L,   -0x1.3fde475bf9ab7364p-7L,
    0x1.12eee505f6414bb8p-7L,   -0x1.df3699588d4bad18p-8L,  0x1.a6657e77ee18414ep-8L,
    -0x1.7784e24eaebe67eap-8L,  0x1.4eeda6ff40e572fep-8L,   -0x1.27b2c644dd3a8ep-8L,
    0x1.f529353dcfa21706p-9L,   -0x1.80a1d58b6ec2373ep-9L,  0x1.e6b48dd2b789034p-10L,
    -0x1.b478f143dc215dd6p-11L, 0x1.93fadf5f940cb2acp-13L};

// ln S for a >= 1/2.
VORN_INLINE long double ln_of_sum(long double a) {
  if (!fp::magnitude_below<0x1p38L>(a)) return ln_of_twice(a);
  if (fp::magnitude_below<32.0L>(a)) {
    const auto [a_hi, a_lo] = fp::split_at_place<-11>(a);
    const auto [root_hi, root_lo] = refined_root(a_hi * a_hi + 1, a_hi * a_lo + a * a_lo);
    return ln_of_pair(a_hi + root_hi, a_lo + root_lo);
  }
  // 1/(a + sqrt(a^2 + 1)) by as many terms of its continued fraction as count.
  const long double twice_a = a + a;
  const long double head = fp::split_by_multiple<32>(twice_a).hi;
  const long double inverse = fp::magnitude_below<2048.0L>(a)   ? 1 / (a + fp::sqrt(a * a + 1))
                              : fp::magnitude_below<0x1p18L>(a) ? 1 / (twice_a + 1 / twice_a)
                                                                : 1 / twice_a;
  return ln_of_pair(head, (twice_a - head) + inverse);
}

[[gnu::noinline]] long double asinhl_below_half(long double x) {
  if (!fp::magnitude_below<0x1p-7L>(x))
    return by_long_series<53>(x, -0x1.554p-3, 0x1.334p-4, long_series);
  if (!fp::magnitude_below<tiny>(x)) return by_short_series(x, short_series);
  return shaved(x);
}

}  // namespace

// An infinity comes back as it is, a NaN quiet, and an operand that the x87 rejects as its NaN.
VORN_EXPORT long double __libm_asinhl_ex(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_asinhl_ex, x);
  if (fp::biased_exponent(x) == 0x7fff || fp::is_invalid_operand(x)) [[unlikely]]
    return x + x;
  if (fp::magnitude_below<0.5L>(x)) return asinhl_below_half(x);
  return sign_of(x) * ln_of_sum(fp::abs(x));
}

}  // namespace vorn::explog::hyperbolic::extended
