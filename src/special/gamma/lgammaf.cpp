// ln|Gamma(x)| as in lgamma.cpp, with shorter polynomials and the logarithm of a double.
//
// Polynomials serve from 1 to 8192, and the leading terms of Stirling's series beyond. Arguments
// from -9 to 1 are shifted up, and those below are reflected. The __bwr_ forms round as the caller
// does throughout, and take the reproducible logarithm.
#include <vorn/error_gamma.h>
#include <vorn/exp_log.h>

#include "special/gamma/lgammaf_tables.h"
#include "special/gamma/polynomial.h"
#include "special/gamma/rounding.h"
#include "special/gamma/screen.h"
#include "special/gamma/stirling.h"

namespace vorn::special::gamma {
namespace {

using Logarithm = double(double);

constexpr float largest = 0x1.895f1ap121f;

// ln(sin(pi r) / (pi r)) / r^2 in powers of r^2, for r <= 1/2.
constexpr double ln_sinc[] = {-0x1.a51a662480e35p0,  -0x1.15132555c9eddp-1, -0x1.5b3f19f7a341fp-2,
                              -0x1.013f6e1b86c4fp-2, -0x1.93e08c9ee284bp-3, -0x1.86a0d5252e778p-3,
                              -0x1.4452cc28e15a9p-5, -0x1.58731a486e82p-2};

// The four zeros above -4. No float is near enough to any other to need a window.
constexpr ZeroWindow<double, double[4]> windows[] = {
    {-0x1.3a7ff3517a988p1,
     -0x1.3a7fc9600f86cp1,
     -0x1.3a7f9f6ea475p1,
     {0x1.0323b6d1fe86dp-54, 0x1.83fe966af536p0, 0x1.36eebb003a92bp2, 0x1.694a6058d9592p0}},
    {-0x1.5fb43a9328a1dp1,
     -0x1.5fb410a1bd901p1,
     -0x1.5fb3e6b0527e5p1,
     {0x1.8fb8530ba7689p-53, -0x1.ea12da904b194p0, 0x1.3267f3c28dfe3p3, -0x1.4185ac31314ffp4}},
    {-0x1.926105bb50acbp1,
     -0x1.9260dbc9e59afp1,
     -0x1.9260b1d87a893p1,
     {0x1.e9605e3ae7a62p-50, 0x1.f20a65f2fac62p2, 0x1.9d4d2977d2c23p4, 0x1.c11371268da38p6}},
    {-0x1.fa47bd0d6f455p1,
     -0x1.fa471547c2fe5p1,
     -0x1.fa45d8p1,
     {-0x1.ddc0336980b58p-52, -0x1.4b99d966c5644p4, 0x1.f76deaea1b8c6p7, -0x1.d25359e70c888p11}}};

// For 1 <= x < 2. The piece is chosen by x rounded to double.
VORN_INLINE Terms by_quarter(long double x, double rounded) {
  const auto& [origin, c] = lgammaf_quarters[whole_part<2>(rounded) % 4];
  return even_and_odd(x - origin, c);
}

// For 2 < x < 4.
VORN_INLINE long double below_four(long double x) {
  return sum(even_and_odd(x, lgammaf_below_four)) * (x - 2);
}

// For 4 <= x < 8192.
VORN_INLINE Terms by_binade(float x) {
  return even_and_odd(fp::with_exponent(x, 0) - 1, lgammaf_binades[fp::exponent(x) - 2]);
}

// ln Gamma(z) - ln|product|, for 1 <= z <= 2.
template <Logarithm ln>
VORN_INLINE Terms unshifted(long double z, long double product) {
  const double logarithm = ln(fp::abs(product));
  const double rounded = z;
  return {rounded < 2 ? sum(by_quarter(z, rounded)) : 0, -logarithm};
}

template <Logarithm ln>
VORN_INLINE Terms shifted_once(long double x) {
  // Widened on the x87, a subnormal x does not become 0 when denormals are zero.
  return unshifted<ln>(1 + x, fp::opaque(x));
}

template <Logarithm ln>
VORN_INLINE Terms shifted_up(long double x) {
  const auto [product, end] = rising_product(x);
  return unshifted<ln>(end, product);
}

// For -4 < x < -2.
template <Logarithm ln>
VORN_INLINE long double among_zeros(float x) {
  if (const auto* window = window_of(x, windows))
    return horner<MulAdd::separate, long double>(x - window->zero, window->polynomial);
  return sum(shifted_up<ln>(x));
}

template <Logarithm ln>
VORN_INLINE Terms reflected(float x) {
  const auto r = distance_to_integer<double>(x);
  const double ln_r = ln(r);
  const long double ln_x = ln(-x);
  const long double r2 = r * r;  // exact
  if (x <= -8192) return {stirling_mirrored(x, ln_x) - r2 * horner(r2, ln_sinc), -ln_r};
  return {(-ln_x - sum(by_binade(-x))) - sum(even_and_odd_times_x(r2, ln_sinc)), -ln_r};
}

template <Logarithm ln>
VORN_INLINE long double stirling_product(float x) {
  return ln(x) * (x - 0.5L);
}

template <Inner inner, Logarithm ln>
float lgammaf_rounded(float x) {
  if (fp::sign_bit(x)) {
    if (x <= -9) return sum(compute<inner, reflected<ln>>(x));
    if (fp::magnitude_in<2.0f, 4.0f>(x)) return compute<inner, among_zeros<ln>>(x);
    return sum(compute<inner, shifted_up<ln>>(x));
  }
  if (x >= 8192) return (compute<inner, stirling_product<ln>>(x) + ln_sqrt_two_pi) - x;
  if (x >= 4) return sum(compute<inner, by_binade>(x));
  if (x >= 2) return compute<inner, below_four>(x);
  if (x >= 1) return sum(compute<inner, by_quarter>(x, x));
  return sum(compute<inner, shifted_once<ln>>(x));
}

VORN_INLINE float lgammaf_ordinary(float x) {
  if (!fp::holds<fp::Mode::nearest>()) [[unlikely]]
    return lgammaf_rounded<Inner::to_nearest, __libm_log>(x);
  return lgammaf_rounded<Inner::as_found, __libm_log>(x);
}

}  // namespace

VORN_EXPORT float lgammaf_r(float x, int* sign) {
  return lgamma_in_extended<largest, lgammaf_ordinary>(x, sign);
}

VORN_EXPORT float lgammaf(float x) {
  int sign;
  return lgammaf_r(x, &sign);
}

VORN_EXPORT float __bwr_lgammaf_r(float x, int* sign) {
  return lgamma_in_extended<largest, lgammaf_rounded<Inner::as_found, __bwr_log>>(x, sign);
}

VORN_EXPORT float __bwr_lgammaf(float x) {
  int sign;
  return __bwr_lgammaf_r(x, &sign);
}

VORN_EXPORT float gammaf(float x) { return lgammaf(x); }

VORN_ALIAS(gammaf_r, lgammaf_r);
VORN_ALIAS(__bwr_gammaf, __bwr_lgammaf);
VORN_ALIAS(__bwr_gammaf_r, __bwr_lgammaf_r);

}  // namespace vorn::special::gamma
