// e^x - 1 in binary128. With x reduced as in core.h, and T = 2^(i/128 + j/16384),
//
//   e^x - 1 = (2^m - 1) + 2^m * ((T - 1) + T * (e^r - 1)),
//
// in which every difference is exact, tabulated or a polynomial, so nothing cancels. Below 2^-11 a
// polynomial in x itself is shorter, and above 128 the 1 does not reach the result.
#include <vorn/quad_exp_log.h>

#include "quad/explog/exp/core.h"

namespace vorn::quad {
namespace {

constexpr double overflow_limit = 0x1.62e42fefa39ep13;   // ln 2^16384
constexpr double saturation_limit = 0x1.3c133ab16db9p6;  // ln 2^114

// (e^x - 1 - x - x^2/2) / x^3, for |x| < 2^-11
constexpr Series<3, 4, Join::by_pair_sum> long_series = {
    {{0x1.5555555555555556p-3L, -0x1.555555555552ce7ap-68L},
     {0x1.5555555555555556p-5L, -0x1.555542cddbde9802p-70L},
     {0x1.1111111111111112p-7L, -0x1.ddde1ac3c36b915cp-72L}},
    {0x1.6c16c16c16c16a94p-10L, 0x1.a01a01a01a01a2d6p-13L, 0x1.a01a01c60370033cp-16L,
     0x1.71de3a500b020b74p-19L}};

// The same for |x| < 2^-23
constexpr Series<1, 2> short_series = {{{0x1.5555555555555556p-3L, -0x1.5555555557fd0f88p-68L}},
                                       {0x1.5555555555557ce4p-5L, 0x1.1111111111112478p-7L}};

// Whether the largest subnormal underflows when it is rounded up to a normal number.
enum class Tininess : uint8_t { before_rounding, after_rounding };

// The true value lies a little above x.
Quad expm1_tiny(Rounding direction, Quad x, Tininess tininess) {
  if (fp::is_zero(x)) return x;
  const bool negative = fp::sign_bit(x);
  const Quad result = negative ? nudge_toward_zero(x, direction) : nudge_away(x, direction);
  signal_if_subnormal(x);
  signal_inexact(negative || tininess == Tininess::after_rounding ? result : x);
  return result;
}

[[gnu::noinline]] Quad expm1_small(Rounding direction, Quad x, Tininess tininess) {
  if (fp::magnitude_below<0x1p-115>(x)) return expm1_tiny(direction, x, tininess);
  if (fp::magnitude_below<0x1p-23>(x))
    return to_quad(expm1_series(short_series, split(x)), direction);
  return to_quad(expm1_series(long_series, split(x)), direction);
}

VORN_RARE Quad expm1_huge(Rounding direction, Quad x) {
  const bool negative = fp::sign_bit(x);
  if (fp::is_nan(x)) return quieted(x);
  if (fp::is_infinite(x)) return negative ? with_sign(true, one) : infinity;
  if (!negative) return overflow_error(Error::expm1_overflow, overflowed(false, direction), x);
  fp::raise_inexact();
  return nudge_toward_zero(with_sign(true, one), direction);
}

Quad expm1q(Rounding direction, Quad x, Tininess tininess) {
  if (fp::magnitude_below<0x1p-11>(x)) return expm1_small(direction, x, tininess);
  if (!in_window<0x1p-11, saturation_limit>(x)) [[unlikely]] {
    if (fp::sign_bit(x) || !in_window<0x1p-11, overflow_limit>(x)) return expm1_huge(direction, x);
  }

  const ExpArgument reduced = reduce_exp(x);
  if (!in_window<0x1p-11, 128.0>(x)) {
    const auto [power, exponent] = exp_scaled(reduced);
    return check_overflow(round_pair(power, direction, false, exponent), Error::expm1_overflow, x);
  }

  const double scale = fp::pow2(reduced.steps.octaves);
  const Pair rest = pair::scale(expm1_within_octave(reduced), scale);
  return to_quad(pair::add_lesser(pair::sub(scale, 1), rest), direction);
}

}  // namespace

VORN_EXPORT Quad __libm___expm1q_ex(Quad x) {
  return in_frame<expm1q>(x, Tininess::after_rounding);
}

VORN_EXPORT Quad __libm___expm1q_e7(Quad x) {
  return in_frame<expm1q>(x, Tininess::before_rounding);
}

}  // namespace vorn::quad
