// ln|Gamma(x)| in 80-bit arithmetic, which leaves 11 bits to spare.
//
// Polynomials serve from 7/8 to 512, and Stirling's series beyond. Arguments from -17 to 7/8 are
// shifted up by Gamma(x + 1) = x * Gamma(x), except beside the zeros on the negative axis, which
// have polynomials of their own. Below -17, with r the distance from x to the nearest integer,
//
//   ln|Gamma(x)| = -ln|x| - ln Gamma(|x|) - ln(sin(pi r) / (pi r)) - ln r.
//
// The __bwr_ forms differ only in that they round as the caller does throughout.
#include <vorn/error_gamma.h>
#include <vorn/exp_log.h>

#include "special/gamma/lgamma_tables.h"
#include "special/gamma/pairs.h"
#include "special/gamma/rounding.h"
#include "special/gamma/screen.h"
#include "special/gamma/stirling.h"

namespace vorn::special::gamma {
namespace {

constexpr double largest = 0x1.754d9278b51a7p1014;

// ln(sin(pi r) / (pi r)) / r^2 in powers of r^2, for r <= 1/2.
constexpr MixedPolynomial<6, 8> ln_sinc = {
    {-0x1.a51a6625307d314p0L, -0x1.151322ac7d8fd666p-1L, -0x1.5b40cb0ff59acd16p-2L,
     -0x1.010b36b8631c334ap-2L, -0x1.9a01dfe5f1f0d132p-3L, -0x1.556b4799df9a6c5p-3L},
    {-0x1.248dec29cac4ap-3, -0x1.007b324e2304p-3, -0x1.be1703f315086p-4, -0x1.d516f4fd9fb18p-4,
     -0x1.957f5146fc7afp-6, -0x1.23ab9e6cc88acp-2, 0x1.36d6d6ce263d7p-2, -0x1.c1bf0931ae591p-2}};

// Two values for the caller to multiply.
struct Factors {
  long double first;
  long double second;
};

// For 7/8 <= x < 9/4. The piece is chosen by x rounded to double.
VORN_INLINE Terms by_expansion(long double x, double rounded) {
  if (rounded >= 1.75) return even_and_odd_times_x(x - 2, lgamma_about_two);
  if (rounded >= 1.25) return even_and_odd(x - lgamma_minimum, lgamma_about_minimum);
  return even_and_odd_times_x(x - 1, lgamma_about_one);
}

// For 9/4 <= x < 512.
VORN_INLINE Factors by_factors(double x) {
  if (x < 4) {
    const auto& p = lgamma_below_four;
    return {x - 2, p.product(x) * p.scale};
  }
  const auto& p = lgamma_binades[fp::exponent(x) - 2];
  return {p.product(fp::with_exponent(x, 0) - 1), p.scale};
}

// ln Gamma(z) - ln|product|, for 1 <= z <= 2.
VORN_INLINE Terms unshifted(long double z, long double product) {
  const long double logarithm = __libm_logl(fp::abs(product));
  return {sum(by_expansion(z, z)), -logarithm};
}

VORN_INLINE Terms shifted_once(long double x) { return unshifted(1 + x, x); }

VORN_INLINE Terms shifted_up(long double x) {
  const auto [product, end] = rising_product(x);
  return unshifted(end, product);
}

// The zeros below -15 have no windows, so there the product must not gather rounding errors.
Terms shifted_up_exactly(long double x) {
  Pair product = {1, 0};
  for (; x < 1; x += 1) {
    const auto [x_hi, x_lo] = halves(x);
    const auto [head, rest] = halves(product.hi);
    const long double tail = product.lo + rest;
    product = fp::fast_two_sum(x_hi * head, (x_hi * tail + x_lo * tail) + head * x_lo);
  }
  return unshifted(x, product.hi);
}

// For -17 < x < 0.
VORN_INLINE Terms near_negative(double x) {
  if (x <= -15) return shifted_up_exactly(x);
  if (const auto* window = window_of(x, lgamma_windows))
    return even_and_odd(x - window->zero, window->polynomial);
  return shifted_up(x);
}

VORN_INLINE long double stirling_correction(long double x) {
  constexpr long double twelfth = 0x1.5555555555555556p-4L;
  const long double q = 1 / x;
  return q * horner(q * q, twelfth, -0x1.6c16c16c16c17p-9);
}

VORN_INLINE Terms by_stirling(long double x) {
  return {stirling_leading(x, __libm_logl(x)), stirling_correction(x)};
}

// -ln|x| - ln Gamma(|x|), for x < -17.
VORN_INLINE long double mirrored(double x) {
  const long double logarithm = __libm_logl(-x);
  if (x <= -512) return stirling_mirrored(x, logarithm) + stirling_correction(x);
  const auto [product, scale] = by_factors(-x);
  return -logarithm - product * scale;
}

// All of the reflection formula but its last term.
VORN_INLINE Terms reflected(double x, long double r) {
  return {mirrored(x), -sum(even_and_odd_times_x(r * r, ln_sinc))};
}

template <Inner inner>
double lgamma_rounded(double x) {
  if (fp::sign_bit(x)) {
    if (x > -17) return sum(compute<inner, near_negative>(x));
    const auto r = distance_to_integer<long double>(x);
    return sum(compute<inner, reflected>(x, r)) - __libm_logl(r);
  }
  if (x >= 512) return sum(compute<inner, by_stirling>(x));
  if (x >= 2.25) {
    const auto [first, second] = compute<inner, by_factors>(x);
    return first * second;
  }
  if (x >= 0.875) return sum(compute<inner, by_expansion>(x, x));
  return sum(compute<inner, shifted_once>(x));
}

VORN_INLINE double lgamma_ordinary(double x) {
  if (!fp::holds<fp::Mode::x87_nearest>()) [[unlikely]]
    return lgamma_rounded<Inner::to_nearest>(x);
  return lgamma_rounded<Inner::as_found>(x);
}

}  // namespace

VORN_EXPORT double lgamma_r(double x, int* sign) {
  return lgamma_in_extended<largest, lgamma_ordinary>(x, sign);
}

VORN_EXPORT double lgamma(double x) {
  int sign;
  return lgamma_r(x, &sign);
}

VORN_EXPORT double __bwr_lgamma_r(double x, int* sign) {
  return lgamma_in_extended<largest, lgamma_rounded<Inner::as_found>>(x, sign);
}

VORN_EXPORT double __bwr_lgamma(double x) {
  int sign;
  return __bwr_lgamma_r(x, &sign);
}

VORN_EXPORT double gamma(double x) { return lgamma(x); }

VORN_ALIAS(gamma_r, lgamma_r);
VORN_ALIAS(__bwr_gamma, __bwr_lgamma);
VORN_ALIAS(__bwr_gamma_r, __bwr_lgamma_r);

}  // namespace vorn::special::gamma

// For programs that refer to it. The library never writes it, and so stays reentrant.
int signgam = 0;
