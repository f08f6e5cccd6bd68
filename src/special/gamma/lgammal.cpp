// ln|Gamma(x)| as a pair of 80-bit values, which is rounded once.
//
// Polynomials serve from 1/2 to 6, and Stirling's series beyond; nearer to 0,
// ln Gamma(x) = ln Gamma(1 + x) - ln x. For a negative x at the distance a from an integer,
//
//   ln|Gamma(x)| = -ln(sin(pi a) / pi) - ln Gamma(1 - x),
//
// except where that would cancel: there x has a polynomial of its own.
#include <vorn/error_gamma.h>

#include <algorithm>

#include "special/gamma/lgammal_tables.h"
#include "special/gamma/pair_horner.h"
#include "special/gamma/rounding.h"
#include "special/gamma/screen.h"

namespace vorn::special::gamma {
namespace {

constexpr long double largest = 0x1.71aa9917fffbd7e8p16370L;

// From 6 to 13 Stirling's series diverges too soon, and this fit stands in for it.
constexpr PairPolynomial<1, Wide[9]> fitted_stirling = {
    {{0x1.5555555555555p-4, 0x1.d75060289c58bp-59}},
    {-0x1.6c16c16c161e10ecp-9L, 0x1.a01a019ca9624ad8p-11L, -0x1.38137e8d6b1eebc2p-11L,
     0x1.b9509077923598dap-11L, -0x1.f672cb9273993fdcp-10L, 0x1.a0e475bc7e178802p-8L,
     -0x1.c3dae869d03e16e6p-6L, 0x1.00d38d305f326506p-3L, -0x1.84e3ecb7f4b7dc7ep-2L}};

// ln Gamma(1 + a), for a < 1/2.
VORN_INLINE Pair ln_gamma_1p(long double a) {
  const Pair parts = split(a);
  const long double tail = horner(a, lgammal_small.tail);
  const auto [tail_hi, tail_lo] = split(tail);
  const Pair top = {tail_hi * parts.hi, tail_lo * parts.hi + tail * parts.lo};
  return multiply(shortened(pair_steps(parts, lgammal_small.leading, top)), parts);
}

// ln(sin(pi a) / (pi a)), for a <= 1/2.
Pair ln_sinc(long double a) {
  const long double tail = horner(a * a, lgammal_ln_sinc.tail);
  const auto [hi, lo] = split(a);
  const Pair square = shortened({hi * hi, 2 * hi * lo + lo * lo});
  const Pair top = multiply(split(tail), square);
  return multiply(shortened(pair_steps(square, lgammal_ln_sinc.leading, top)), square);
}

// For |x| < 1/2.
Pair near_origin(const long double& x) {
  const long double a = fp::abs(x);
  const Pair logarithm = ln_pair(a);
  if (fp::magnitude_below<0x1p-70L>(x)) return {-rounded(logarithm), 0};
  if (!fp::sign_bit(x)) return add(negated(logarithm), ln_gamma_1p(a));
  return negated(add(add(logarithm, ln_gamma_1p(a)), ln_sinc(a)));
}

// x * (logarithm - 1)
VORN_INLINE Pair stirling_product(long double x, Pair logarithm) {
  return multiply(shortened({logarithm.hi - 1, logarithm.lo}), x, split(x));
}

// ln sqrt(2 pi) + 1/(12x) - 1/(360x^3) + ..., for x >= 6.
VORN_INLINE Pair stirling_correction(long double x) {
  const auto [x_hi, x_lo] = split(x);
  const long double q = 1 / x;
  const auto [q_hi, q_lo] = split(q);
  const Pair reciprocal = {q_hi, q_lo - q * ((x_hi * q_hi - 1) + (x_hi * q_lo + x_lo * q))};
  const long double z = rounded(reciprocal) * rounded(reciprocal);

  // Hidden, the choice stays one between two addresses, not one for each coefficient.
  static constexpr PairPolynomial<1, Wide[9]> sets[] = {fitted_stirling, lgammal_stirling};
  const auto& [leading, tail] = sets[fp::opaque(x >= 13)];
  const auto [series, error] = fp::fast_two_sum<long double>(leading[0].hi, z * horner(z, tail));
  return add_coefficient(ln_sqrt_two_pi_pair,
                         multiply(shortened({series, error + leading[0].lo}), reciprocal));
}

// (x + offset) * ln x - x, for an offset of 1/2 or -1/2.
VORN_INLINE Pair stirling_leading(long double x, float offset) {
  const Pair logarithm = ln_pair(x);
  return add(stirling_product(x, logarithm), {offset * logarithm.hi, offset * logarithm.lo});
}

// The split would overflow for the largest arguments, so their results are scaled down.
constexpr long double huge_scale = 0x1p5600L;

Pair huge_scaled(long double x) { return stirling_product(x * (1 / huge_scale), ln_pair(x)); }

// For 1/2 <= x < 2^80. Every reduced argument is exact.
VORN_INLINE Pair positive(const long double& x) {
  if (x >= 6) {
    const Pair leading = stirling_leading(x, -0.5f);
    return add(leading, stirling_correction(x));
  }
  if (x >= 4) return expansion(x * 0.25f - 1.5f, lgammal_about_six);
  if (x >= 2.25f) return expansion(x * 0.5f - 1.5f, lgammal_about_three);
  if (x > 1.5625f) return expansion_times_x(x - 2, lgammal_about_two);
  if (x >= 1.375f) return expansion(x - lgammal_minimum, lgammal_about_minimum);
  if (x >= 0.75f) return expansion_times_x(1 - x, lgammal_about_one);
  return expansion(x - 0.625f, lgammal_about_five_eighths);
}

// ln|Gamma(e - 1)| = regular - ln|e|, for |e| <= 2^-7.
struct BesideMinusOne {
  long double regular;
  Pair logarithm;
};

BesideMinusOne beside_minus_one(long double e) {
  static constexpr MixedPolynomial<4, 4> zeta_series = {
      {lgammal_zeta_terms[0], lgammal_zeta_terms[1], lgammal_zeta_terms[2], lgammal_zeta_terms[3]},
      {0x1.a8b9c168d52fep-3, 0x1.5b40cb069637p-3, 0x1.270ac2229a65dp-3, 0x1.0110af10fcbfcp-3}};
  static constexpr double log1p_series[] = {-0.5,
                                            0x1.5555555555555p-2,
                                            -0.25,
                                            0x1.999999999999ap-3,
                                            -0x1.5555555555555p-3,
                                            0x1.2492492492492p-3,
                                            -0.125,
                                            0x1.c71c71c71c71cp-4};
  const long double e2 = e * e;
  const long double minus_ln_sinc = e2 * horner(e2, lgammal_even_zeta_terms);
  const long double ln_gamma_1m = e * horner(e, zeta_series);
  const long double ln_1m = e2 * horner(-e, log1p_series) - e;
  return {minus_ln_sinc - (ln_gamma_1m + ln_1m), ln_pair(fp::abs(e))};
}

// a + b, where the sizes say which is the larger.
VORN_INLINE Pair add_in_order(Pair a, long double a_size, Pair b, long double b_size) {
  return fp::abs(a_size) > fp::abs(b_size) ? add(a, b) : add(b, a);
}

VORN_INLINE Pair add_by_values(Pair a, Pair b) {
  return add_in_order(a, rounded(a), b, rounded(b));
}
VORN_INLINE Pair add_by_heads(Pair a, Pair b) { return add_in_order(a, a.hi, b, b.hi); }

// ln Gamma(|x|), for 3/4 <= |x| < 6.
VORN_INLINE Pair ln_gamma_of_magnitude(const long double& x) {
  const auto& p = lgammal_reflected[std::min<uint64_t>(whole_part(x), 4)];
  const long double t = fp::abs(x) * fp::pow2<float>(-fp::exponent(x)) - 1.5f;
  const Pair parts = split(t);
  return pair_steps(parts, p.leading, multiply(split(horner(t, p.tail)), parts));
}

// For -6 < x <= -3/4.
VORN_INLINE Pair reflected(const long double& x) {
  const auto a = distance_to_integer<long double>(x);
  const Pair ln_x = ln_pair(-x);
  const Pair ln_a = ln_pair(a);
  const Pair ln_sine = add(ln_a, ln_sinc(a));
  return negated(add_by_values(ln_sine, add_by_values(ln_gamma_of_magnitude(x), ln_x)));
}

// -ln|Gamma(x)|, for x < -6.
Pair minus_far_reflected(const long double& x) {
  const auto a = distance_to_integer<long double>(x);
  const Pair ln_a = ln_pair(a);
  const Pair large = add_by_heads(stirling_leading(-x, 0.5f), ln_a);
  const Pair sinc = ln_sinc(a);
  return add_by_heads(large, add(stirling_correction(-x), sinc));
}

// For -6 < x <= -1/2, outside the windows.
Pair near_negative(const long double& x) {
  if (x > -0.75f) return expansion(x + 0.625f, lgammal_about_minus_five_eighths);
  if (-2.6005859375f < x && x < -2.5f) return expansion(x + 2.5f, lgammal_about_minus_five_halves);
  return reflected(x);
}

template <class Window>
Pair in_window(const long double& x, const Window& window) {
  return expansion_about_zero(x - window.zero, window.polynomial);
}

// For x <= -1/2.
template <Inner inner>
VORN_INLINE long double lgammal_negative(const long double& x) {
  if (const auto* window = window_of(x, lgammal_windows))
    return rounded(compute<inner, in_window<decltype(*window)>>(x, *window));
  if (x < -6) return -rounded(compute<inner, minus_far_reflected>(x));
  if (fp::abs(x + 1) <= 0x1p-7f) {
    const auto [regular, logarithm] = compute<inner, beside_minus_one>(x + 1);
    return (regular - logarithm.lo) - logarithm.hi;
  }
  return rounded(compute<inner, near_negative>(x));
}

template <Inner inner>
long double lgammal_rounded(const long double& x) {
  if (fp::magnitude_below<0.5L>(x)) return rounded(compute<inner, near_origin>(x));
  if (fp::sign_bit(x)) return lgammal_negative<inner>(x);
  if (fp::magnitude_below<0x1p80L>(x)) return rounded(compute<inner, positive>(x));
  return rounded(compute<inner, huge_scaled>(x)) * huge_scale;
}

VORN_INLINE long double lgammal_ordinary(const long double& x) {
  if (!fp::holds<fp::Mode::x87_nearest>()) [[unlikely]]
    return lgammal_rounded<Inner::to_nearest>(x);
  return lgammal_rounded<Inner::as_found>(x);
}

long double lgammal_with_sign(const long double& x, int* sign) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(lgammal_with_sign, x, sign);
  return screened_lgamma<largest, lgammal_ordinary>(x, sign);
}

}  // namespace

VORN_EXPORT long double lgammal_r(long double x, int* sign) { return lgammal_with_sign(x, sign); }

VORN_EXPORT long double lgammal(long double x) {
  int sign;
  return lgammal_with_sign(x, &sign);
}

VORN_EXPORT long double gammal(long double x) { return lgammal(x); }

VORN_ALIAS(gammal_r, lgammal_r);

}  // namespace vorn::special::gamma
