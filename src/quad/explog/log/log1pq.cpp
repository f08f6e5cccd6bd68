// ln(1 + x). Near zero this is a series in x itself. Elsewhere 1 + x is formed as a pair, never as
// one rounded number, and goes to the logarithm's tables.
#include <vorn/quad_exp_log.h>

#include "quad/explog/log/core.h"

namespace vorn::quad::logarithm {
namespace {

constexpr double tiny_limit = 0x1p-115;  // below it, x^2 / 2 is far less than a last place of x
constexpr double large_limit = 0x1p19;   // from here on, the factors that suit x suit 1 + x
constexpr int last_exponent_with_one = 124;

// 1 + x, for |x| >= outer_reach.
VORN_INLINE Argument successor(Quad x) {
  if (fp::magnitude_below<1.0>(x)) return decompose(one_plus(split(x)));
  if (fp::magnitude_below<large_limit>(x)) return decompose(pair::add_lesser(split(x), 1));

  const auto [y, exponent, leading_bits] = decompose(x);
  const double scaled_one = exponent <= last_exponent_with_one ? fp::pow2(-exponent) : 0;
  return {pair::add_lesser(y, scaled_one), exponent, leading_bits};
}

// The true value lies just below x.
VORN_INLINE Quad log1p_tiny(Rounding direction, Quad x) {
  if (fp::is_zero(x)) return x;
  signal_if_subnormal(x);
  const bool negative = fp::sign_bit(x);
  const Quad result = negative ? nudge_away(x, direction) : nudge_toward_zero(x, direction);
  signal_inexact(negative ? x : result);
  return result;
}

[[gnu::noinline]] Quad log1p_small(Rounding direction, Quad x) {
  if (fp::magnitude_below<tiny_limit>(x)) return log1p_tiny(direction, x);
  const Pair f = split(x);
  return to_quad(fp::magnitude_below<inner_reach>(x) ? log1p_inner(f) : log1p_outer(f), direction);
}

// For x <= -1, infinity and NaN.
VORN_RARE Quad log1p_rare(Quad x) {
  if (fp::is_nan(x)) return quieted(x);
  if (!fp::sign_bit(x)) return x;
  if (fp::magnitude_bits(x) == fp::bits(one)) return pole_error(Error::log1p_pole, true, x);
  return domain_error(Error::log1p_domain, x);
}

Quad log1pq(Rounding direction, Quad x) {
  if (fp::magnitude_below<outer_reach>(x)) [[unlikely]]
    return log1p_small(direction, x);
  if (magnitude_word(x) >= (fp::sign_bit(x) ? high_word(one) : high_word(infinity))) [[unlikely]]
    return log1p_rare(x);
  return to_quad(log_core(successor(x)), direction);
}

}  // namespace

VORN_EXPORT Quad __libm___log1pq_ex(Quad x) { return in_frame<log1pq>(x); }
VORN_ALIAS(__libm___log1pq_e7, __libm___log1pq_ex);

}  // namespace vorn::quad::logarithm
