// The present value of n payments of one unit at the rate x, in binary128:
//
//   (1 - (1 + x)^-n) / x = -(e^t - 1) / x,  where t = -n * ln(1 + x).
//
// The result has the sign of n. For a tiny t it is -t/x, and far below zero it is 1/x. The division
// is a product with the reciprocal of the significand of x.
#include <vorn/quad_exp_log.h>

#include "quad/explog/power/exponential.h"
#include "quad/explog/power/interest.h"
#include "quad/explog/power/result.h"

namespace vorn::quad::power {
namespace {

// Exponents of |t|. From the first on, the lesser of e^t and 1 is below 2^-184 of the greater. From
// the second on, no division by x brings e^t back into range.
constexpr int lopsided_exponent = 7;
constexpr int overflow_exponent = out_of_range_exponent + 1;

constexpr Quad minus_two = -2;

// Whether t < 0, so that the result tends to 1/x as n grows.
VORN_INLINE bool converges(Quad x, Quad n) { return fp::sign_bit(x) == fp::sign_bit(n); }

// 1 / |x|
VORN_INLINE fp::Scaled<Pair> reciprocal(Quad x) {
  const auto [significand, exponent] = split_normalised(x);
  return {pair::rcp(significand), -exponent};
}

// 1/x, the value of payments without end.
VORN_INLINE Wide perpetuity(Quad x) {
  const ExactReciprocal inverse = exact_reciprocal(x);
  if (inverse.remainder == 0)
    return normalised(fp::sign_bit(x), -inverse.exponent, inverse.quotient);
  return with_fraction(fp::sign_bit(x), inverse.exponent, inverse.quotient);
}

// (1 - e^t)/x for t <= -128, which lies inside 1/x by less than 2^-184 of it. It is taken to lie
// nearer 1/x than any number or midpoint; that fails only where 1/x itself lies that close to one.
VORN_INLINE Wide just_inside_perpetuity(Quad x) {
  const ExactReciprocal inverse = exact_reciprocal(x);
  return with_fraction(fp::sign_bit(x), inverse.exponent,
                       inverse.quotient - (inverse.remainder == 0));
}

// Where x <= -1, or x or n is zero, infinite or a NaN.
VORN_RARE Quad annuity_rare(Rounding direction, Quad x, Quad n) {
  if (fp::is_zero(n) && !fp::is_zero(x)) {
    signal_if_signalling(x);
    return zero;
  }
  if (fp::is_nan(x) || fp::is_nan(n)) return larger_nan(x, n);
  if (fp::is_zero(x)) return n;

  if (at_most_minus_one(x)) {
    if (!is_unit(x)) return outside_domain(Error::annuity_domain, x, n);
    if (fp::sign_bit(n)) return x;
    return fp::is_finite(n) ? pole_error(Error::annuity_pole, false, x, n) : infinity;
  }
  if (fp::is_infinite(x)) {  // the limit of -x^(-n - 1), or of 1/x
    if (!fp::sign_bit(n)) return zero;
    return is_unit(n) ? n : with_sign(true, fp::magnitude_below<1.0>(n) ? zero : infinity);
  }
  return converges(x, n) ? round_and_signal(perpetuity(x), direction).value : n;
}

// With a tiny x as well, the result is about n * (1 - x/2).
VORN_RARE Quad annuity_of_tiny_periods(Rounding direction, Quad x, Quad n) {
  const Quad result = fp::sign_bit(x) ? nudge_away(n, direction) : nudge_toward_zero(n, direction);
  if (!fp::is_normal(n) || !fp::is_normal(result))
    return underflow_error(Error::annuity_underflow, result, x, n);
  fp::raise_inexact();
  return result;
}

// One period ahead at a rate 2^k - 1: 1 - 1/(1 + x) = x 2^-k, and the value 2^-k exactly, which an
// approximation may pass on either side; else 0. Inexact is raised, as where the value is computed.
VORN_RARE Quad one_period(Quad x) {
  const int k = log2_of_base(x);
  if (k == 0) return zero;
  fp::raise_inexact();
  return fp::pow2<Quad>(-k);
}

// Two periods back, (1 - (1 + x)^2)/x = -(2 + x) exactly; from a rate of 2^115 on it lies beyond
// -x by less than a quarter of a place, closer than the computed power tells.
VORN_RARE Quad two_periods_back(Rounding direction, Quad x, Quad n) {
  fp::raise_inexact();
  const Quad result = nudge_away(with_sign(true, x), direction);
  return fp::is_finite(result) ? result : overflow_error(Error::annuity_overflow, result, x, n);
}

// At x = 1 or -1/2, n = -16384 or 16383 whole periods make the value -(2^16384 - 1) or
// 2^16384 - 2, just inside the end of the range: beyond it to nearest and away from zero, the
// largest finite value toward zero.
VORN_INLINE bool is_at_range_end(Quad x, Quad n) {
  constexpr Quad minus_half = -0.5;
  constexpr Quad periods_ahead = Format::max_exponent;
  constexpr Quad periods_back = -(Format::max_exponent + 1);
  return (fp::bits(x) == fp::bits(one) && fp::bits(n) == fp::bits(periods_back)) ||
         (fp::bits(x) == fp::bits(minus_half) && fp::bits(n) == fp::bits(periods_ahead));
}

VORN_RARE Quad annuity_at_range_end(Rounding direction, Quad x, Quad n) {
  fp::raise_inexact();
  const Quad result = nudge_toward_zero(with_sign(fp::sign_bit(n), infinity), direction);
  return fp::is_finite(result) ? result : overflow_error(Error::annuity_overflow, result, x, n);
}

// e^r - 1 by degree 10: accurate relative to itself.
VORN_INLINE Pair expm1_reduced(Pair r) {
  constexpr Pair c3 = {0x1.5555555555555556p-3L, -0x1.555555555a15f7b6p-68L};
  constexpr Pair c4 = {0x1.5555555555555556p-5L, -0x1.5555555550397434p-70L};
  constexpr Pair c5 = {0x1.1111111111111112p-7L, -0x1.ddc271b4b6db03fep-72L};
  constexpr Pair c6 = {0x1.6c16c16c16c16c16p-10L, 0x1.82c581046b575f9p-75L};
  constexpr long double c7 = 0x1.a01a01a01a0142fap-13L;
  constexpr long double c8 = 0x1.a01a01a01a019f28p-16L;
  constexpr long double c9 = 0x1.71de3b484d2b4fa6p-19L;
  constexpr long double c10 = 0x1.27e4fbdac2ed9824p-22L;

  const long double r3 = r.hi * r.hi * r.hi;
  const long double rest = (c8 * r.hi + c7) * r.hi + (c10 * r.hi + c9) * r3;
  return expm1_from_cubic(r, pair::horner(r, c3, c4, c5, finished(c6.hi, c6.lo + rest)));
}

// e^t - 1 = (2^m - 1) + 2^m * (2^(j/256) * e^r - 1), for |t| < 2^8.
VORN_INLINE Pair expm1_pair(const Triple& t) {
  const auto [r, octaves, row] = reduce_exp(t);
  const Pair excess = expm1_within_octave(row, expm1_reduced(r));
  const long double scale = fp::pow2(octaves);
  return pair::add_lesser(pair::sub(scale, 1), pair::scale(excess, scale));
}

// e^t - 1, where t is not far below zero, up to its sign.
VORN_INLINE fp::Scaled<Pair> numerator(const Growth& growth, Quad n) {
  if (growth.exponent < least_growth_exponent) [[unlikely]]
    return {pair::mul(leading_pair(growth.log), growth.periods), growth.exponent};
  const Triple t = multiplied_out(growth, !fp::sign_bit(n));
  return growth.exponent < lopsided_exponent ? fp::Scaled<Pair>{expm1_pair(t), 0} : exp_scaled(t);
}

Quad annuityq(Rounding direction, Quad x, Quad n) {
  signal_subnormal_operands(x, n);
  if (!is_regular(x) || !is_regular(n) || at_most_minus_one(x)) [[unlikely]]
    return annuity_rare(direction, x, n);
  if (fp::magnitude_bits(n) <= Format::min_normal && fp::magnitude_below<0x1p-115>(x)) [[unlikely]]
    return annuity_of_tiny_periods(direction, x, n);
  if (is_unit(n) && fp::sign_bit(n)) [[unlikely]]
    return n;
  if (fp::bits(n) == fp::bits(one) && may_be_power_of_two_rate(x)) [[unlikely]]
    if (const Quad ahead = one_period(x); !fp::is_zero(ahead)) return ahead;
  if (is_at_range_end(x, n)) [[unlikely]]
    return annuity_at_range_end(direction, x, n);
  if (!fp::magnitude_below<0x1p115>(x)) [[unlikely]]
    if (fp::bits(n) == fp::bits(minus_two)) return two_periods_back(direction, x, n);

  const Growth growth = growth_of(x, n);
  if (growth.exponent >= lopsided_exponent && converges(x, n))
    return round_and_signal(just_inside_perpetuity(x), direction).value;
  if (growth.exponent >= overflow_exponent) [[unlikely]]
    return overflow_error(Error::annuity_overflow, overflowed(fp::sign_bit(n), direction), x, n);

  const fp::Scaled<Pair> above = numerator(growth, n);
  const fp::Scaled<Pair> inverse = reciprocal(x);
  Wide value =
      exact_sum({pair::mul(above.value, inverse.value), above.exponent + inverse.exponent});
  value.negative = fp::sign_bit(n);
  // A subnormal value needs |n| below 1, where (1 + x)^-n is irrational, or 1 + x above 2^16382,
  // an odd integer whose powers stay in the denominator. So none is a number of the format.
  return check_range(round_and_signal(value, direction, never_exact_when_tiny),
                     Error::annuity_overflow, Error::annuity_underflow, x, n);
}

}  // namespace

VORN_EXPORT Quad __libm___annuityq_ex(Quad x, Quad n) { return in_frame<annuityq>(x, n); }
VORN_ALIAS(__libm___annuityq_e7, __libm___annuityq_ex);

}  // namespace vorn::quad::power
