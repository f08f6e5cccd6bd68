// acosh x = ln(x + sqrt(x^2 - 1)), where x^2 - 1 is built on the exact t = x - 1 so that nothing
// cancels. Just above 1, acosh(1 + t) = sqrt(2t) * (1 + c1 * t + c2 * t^2 + ...).
#include <vorn/quad_exp_log.h>

#include "quad/explog/log/inverse_hyperbolic.h"

namespace vorn::quad::logarithm {
namespace {

// acoshq sends each x from 1 + 2^-11 up to infinity through exp_of_acosh and log_core. The rest
// goes to acosh_rare, which sorts out the special cases and leaves the series for the narrow strip
// above 1, where the logarithm itself would be close to 0.
constexpr double series_limit = 1 + 0x1p-11;

VORN_INLINE Pair acosh_of_one_plus(Pair t) {
  constexpr Pair c1 = {-0x1.5555555555555556p-4L, 0x1.55555555555dedc8p-69L};
  constexpr Pair c2 = {0x1.3333333333333334p-6L, -0x1.999999bc6cc12922p-71L};
  constexpr Pair c3 = {-0x1.6db6db6db6db6db6p-8L, -0x1.b6ab33c85b39ebf8p-73L};
  constexpr Pair c4 = {0x1.f1c71c71c71c71b6p-10L, 0x1.ecbd2eb96ab66a4p-75L};
  constexpr long double c5 = -0x1.6e8ba2e8ba2b8dd2p-11L;
  constexpr long double c6 = 0x1.1c4ec4ebfc1a0ba6p-12L;
  constexpr long double c7 = -0x1.c9998f3f54feaa68p-14L;
  constexpr long double c8 = 0x1.7a2e4de5992e08ccp-15L;

  const long double t2 = t.hi * t.hi;
  // Seen from c3, the term in c5 is two powers of t further on, so rest starts at t^2 and can be
  // added to the low word of c3. c4 is missing here because it has its own place in the series.
  const long double rest = (c6 * t.hi + c5) * t2 + (c8 * t.hi + c7) * (t2 * t2);
  return times_series(pair::sqrt(pair::scale(t, 2)), t, c1, c2, Pair{c3.hi, rest + c3.lo}, c4);
}

[[gnu::noinline]] Quad acosh_rare(Rounding direction, Quad x) {
  if (fp::is_nan(x)) return quieted(x);
  // NaNs are gone by now, and this takes every negative x, -infinity and -0 included, so the
  // infinity tested next is positive.
  if (fp::sign_bit(x) || fp::magnitude_below<1.0>(x)) return domain_error(Error::acosh_domain, x);
  if (fp::is_infinite(x)) return x;
  if (fp::bits(x) == fp::bits(one)) return zero;
  return to_quad(acosh_of_one_plus(minus_one(split(x))), direction);
}

// x + sqrt(x^2 - 1)
VORN_INLINE Argument exp_of_acosh(Quad x) {
  if (!fp::magnitude_below<huge_limit>(x)) [[unlikely]]
    return twice(x);

  const Pair value = split(x);
  const Pair t = minus_one(value);
  // Both forms compute x^2 - 1 as t * (x + 1). For x = 1.25, t = 0.25 and 0.25 * 1.25 + 0.25 =
  // 0.5625, whose root 0.75 makes the sum 2, and acosh x = ln 2. As x >= 1, t is never greater
  // than t * x, which is the order add_lesser needs.
  if (fp::magnitude_below<1.5>(x))
    return decompose(add_upward(value, pair::sqrt(pair::add_lesser(pair::mul(t, value), t))));
  return decompose(pair::add(value, pair::sqrt(pair::mul(t, pair::add_lesser(value, 1)))));
}

Quad acoshq(Rounding direction, Quad x) {
  if (!fp::positive_in<series_limit, infinity>(x)) [[unlikely]]
    return acosh_rare(direction, x);
  return to_quad(log_core(exp_of_acosh(x)), direction);
}

}  // namespace

VORN_EXPORT Quad __libm___acoshq_ex(Quad x) { return in_frame<acoshq>(x); }
VORN_ALIAS(__libm___acoshq_e7, __libm___acoshq_ex);

}  // namespace vorn::quad::logarithm
