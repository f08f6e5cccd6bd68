// atanh x = sign(x) * ln((1 + a) / (1 - a)) / 2, where a = |x| < 1.
//
// Below 1/4 odd series whose length grows with a. Beyond, the quotient as a head and a tail, from
// a reciprocal that one step of Newton's method corrects.
#include <vorn/hyperbolic.h>

#include "explog/hyperbolic/inverse_extended.h"

namespace vorn::explog::hyperbolic::extended {
namespace {

constexpr ShortSeries short_series = {0x1.5555555562255556p-2L,
                                      {0x1.55555555555502c8p-2L, 0x1.99999b50e2bfc8dcp-3L},
                                      {0x1.555555555555554cp-2L, 0x1.9999999999be2914p-3L,
                                       0x1.2492490b0cca518ep-3L, 0x1.c72b015f85cec54ap-4L}};

// The tails of the coefficients of x^3 and x^5, and those of x^7 to x^25.
constexpr fp::x87::Wide long_series[] = {
    0x1.55555555555550bap-14L, 0x1.9999999999b22462p-15L, 0x1.2492492492474d12p-3L,
    0x1.c71c71c71ede57aep-4L,  0x1.745d1744d821f7a2p-4L,  0x1.3b13b17c40263672p-4L,
    0x1.111105913ece7944p-4L,  0x1.e1e4ab3c384f58b8p-5L,  0x1.aeed16dde4f26768p-5L,
    0x1.8969b16fb15806b6p-5L,  0x1.45e6066d068e95e4p-5L,  0x1.e33f82604a0b934ep-5L};

// ln((1 + a) / (1 - a)) for 1/4 <= a < 1. The heads have 16 bits, so that their products are
// exact.
VORN_INLINE long double ln_of_ratio(long double a) {
  const long double less_hi = fp::split_by_multiple<48>(1 - a).hi;
  const long double less_lo = (1 - less_hi) - a;
  const long double more_hi = fp::split_by_multiple<48>(1 + a).hi;
  const long double more_lo = a + (1 - more_hi);

  const long double less = less_hi + less_lo;
  const long double inverse = 1 / less;
  const auto [q_hi, q_lo] = fp::split_by_multiple<48>(inverse);
  const long double residual = (1 - less_hi * q_hi) - (less_lo * q_hi + less * q_lo);
  const long double q_tail = q_lo + inverse * residual;
  return ln_of_pair(more_hi * q_hi, (more_hi + more_lo) * q_tail + q_hi * more_lo);
}

[[gnu::noinline]] long double atanhl_below_quarter(long double x) {
  if (!fp::magnitude_below<0x1p-7L>(x))
    return by_long_series<52>(x, 0x1.554p-2, 0x1.998p-3, long_series);
  if (!fp::magnitude_below<tiny>(x)) return by_short_series(x, short_series);
  return fp::biased_exponent(x) == 0 ? underflowing_outward(x) : nudged_outward<75>(x);
}

VORN_RARE long double atanhl_rare(long double x) {
  if (fp::is_nan_operand(x)) return fp::times_one(x);
  if (fp::abs(x) == 1) return report<long double>(Error::atanh_pole, fp::pole(fp::sign_bit(x)), x);
  return report<long double>(Error::atanh_domain, fp::invalid(), x);
}

}  // namespace

VORN_EXPORT long double __libm_atanhl_ex(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_atanhl_ex, x);
  if (!fp::magnitude_below<1.0L>(x)) [[unlikely]]
    return atanhl_rare(x);
  if (fp::magnitude_below<0.25L>(x)) return atanhl_below_quarter(x);
  return ln_of_ratio(fp::abs(x)) * fp::copy_sign(0.5L, x);
}

}  // namespace vorn::explog::hyperbolic::extended
