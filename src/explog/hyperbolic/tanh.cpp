// tanh x = sign(x) * (e^2y - 1) / (e^2y + 1), where y = |x|.
//
// Two algorithms form that quotient from pairs, with an odd polynomial near 0 where it would
// cancel. The third has a polynomial for each half binade and no division. All work in the caller's
// rounding direction.
#include <vorn/hyperbolic.h>

#include "explog/hyperbolic/by128ths.h"
#include "explog/hyperbolic/position.h"
#include "explog/hyperbolic/tanh_tables.h"

namespace vorn::explog::hyperbolic {
namespace {

// A directed rounding can carry a magnitude that is all but 1 beyond it.
VORN_INLINE double bounded_and_signed(double magnitude, double x) {
  if (magnitude > 1) [[unlikely]]
    return sign_of(x);
  return fp::copy_sign(magnitude, x);
}

// From e^2y.

constexpr double series_end = 0x1.47ae1p-6;  // about 0.02
constexpr double pairs_end = 0x1.46667p2;    // about 5.1
constexpr double saturation = 0x1.30fc1p4;   // ln 2^27.5

// 1 / (d.hi + d.lo), as a head of 21 bits and a tail that one step of Newton's method corrects.
VORN_INLINE fp::Pair<double> reciprocal(fp::Pair<double> d) {
  const double divisor = rounded(d);
  const double quotient = 1 / divisor;
  const auto [hi, lo] = fp::split_by_clearing<32>(quotient);
  const double residual = (d.hi * hi - 1) + (d.lo * hi + divisor * lo);
  return {hi, lo - quotient * residual};
}

VORN_INLINE fp::Pair<double> tanh_by_pairs(double y) {
  const auto e = by128ths::exponentials<Head::truncated>(y + y);
  const auto [hi, lo] = times(e.value.rising, fp::pow2(e.m));
  const double less = fp::round_to_place<-20>(hi - 1);
  const double more = fp::round_to_place<-20>(hi + 1);
  const double less_tail = ((hi - less) - 1) + lo;
  const auto inverse = reciprocal({more, ((hi - more) + 1) + lo});
  return {less * inverse.hi, less * inverse.lo + less_tail * rounded(inverse)};
}

// e^2y to working precision, from Pade's approximant of degrees 7 and 7 to 2^t.
VORN_INLINE double exp_of_twice(double y) {
  constexpr double odd_terms[] = {0x1.6de471ba09c9ep22, 0x1.689a6efbe8c98p16, 0x1.e3d920e243699p7,
                                  0x1.3adfffc0798c2p-4};
  constexpr double even_terms[] = {17297280, 0x1.d4376afc4d247p19, 0x1.6b90b63529aa4p12,
                                   0x1.8d7c2a57ad784p2};
  const auto [m, t] = position_of<2>(y, fp::split_at_place<-20>(y));
  const double odd = t * fp::horner(t * t, odd_terms);
  const double even = fp::horner(t * t, even_terms);
  return (odd / (even - odd) * 2 + 1) * fp::pow2(m);
}

// From e^-2y.

// |x| < 1/16, by Taylor's series.
VORN_INLINE double tanh_by_series(double x) {
  constexpr double low[] = {-0x1.5555555555555p-2, 0x1.1111111111111p-3, -0x1.ba1ba1ba1ba1cp-5};
  constexpr double high[] = {0x1.664f4882c10fap-6, -0x1.226e355e6c23dp-7, 0x1.d6d3d0e157ddfp-9};
  const double x2 = x * x;
  const double x4 = x2 * x2;
  return x + x * (fp::horner(x2, high) * (x4 * x4) + fp::horner(x2, low) * x2);
}

// -tanh y = (d - 2) / d, where d = 1 + e^-2y.
VORN_INLINE double negated_tanh(double y) {
  const auto [steps, t] = position_of<512>(y);
  const auto node = times(falling_roots_by_256ths[steps & 255], fp::pow2(-(steps >> 8)));

  // 2^(-t/256) = 1 + linear + higher
  constexpr double c1 = -0x1.62e42fefa39efp-9;
  constexpr double c2 = 0x1.ebfbdff82c58ep-19;
  constexpr double c3 = -0x1.c6b08d704a0bfp-29;
  constexpr double c4 = 0x1.3b2ab6fba4e77p-39;
  constexpr double c5 = -0x1.5d87fe78a6731p-50;
  const double t2 = t * t;
  const double linear = c1 * t;
  const double higher = (c2 + c3 * t) * t2 + (c4 + c5 * t) * (t2 * t2);

  // The head of d has 17 bits and its rough inverse 35, so their product is exact.
  const double base = 1 + node.hi;
  const double inverse = fp::clear_low_bits<18>(1 / (node.hi * (linear + higher) + base));
  const double base_head = fp::clear_low_bits<36>(base);
  const double base_tail = ((1 - base_head) + node.hi) + node.lo;
  const double shift = node.hi * linear;
  const double head = fp::clear_low_bits<36>(base_head + shift);
  const double tail =
      ((base_tail + node.lo * linear) + node.hi * higher) + ((base_head - head) + shift);

  const fp::Pair<double> quotient = {(head - 2) * inverse, tail * inverse};
  const double residual = (head * inverse - 1) + quotient.lo;
  return quotient.hi + ((quotient.lo - quotient.lo * residual) - quotient.hi * residual);
}

// By pieces, with fused operations.

VORN_INLINE const TanhPiece& piece_for(double y) {
  constexpr int32_t first = fp::high_word(0.125) >> 19;
  constexpr int32_t last = sizeof(tanh_pieces) / sizeof(TanhPiece) - 1;
  const int32_t index = static_cast<int32_t>(fp::high_word(y) >> 19) - first;
  return tanh_pieces[index < 0 ? 0 : index > last ? last : index];
}

VORN_INLINE double cubic(double t, const double (&c)[4]) {
  return fp::fma(fp::fma(c[3], t, c[2]), t * t, fp::fma(c[1], t, c[0]));
}

VORN_INLINE double tanh_by_pieces(double y) {
  const auto& [centre, value, slope, curve] = piece_for(y);
  const double t = y - centre;
  const double t4 = (t * t) * (t * t);
  const double low = fp::fma(cubic(t, curve[1]), t4, cubic(t, curve[0]));
  const double high = fp::fma(cubic(t, curve[3]), t4, cubic(t, curve[2]));
  const double bend = fp::fma(high, t4 * t4, low);

  // The last two steps of Horner's rule keep their rounding errors.
  const double chord = bend + slope;
  const double chord_error = bend - (chord - slope);
  const double sum = fp::fma(chord, t, value.hi);
  const double sum_error = fp::fma(chord, t, -(sum - value.hi));
  return sum + ((chord_error * t + sum_error) + value.lo);
}

}  // namespace

VORN_EXPORT double __libm_tanh_ex(double x) {
  if (fp::magnitude_in<series_end, pairs_end>(x))
    return rounded(times(tanh_by_pairs(fp::abs(x)), sign_of(x)));
  if (fp::magnitude_in<pairs_end, saturation>(x))
    return -2 * sign_of(x) / (exp_of_twice(fp::abs(x)) + 1) + sign_of(x);
  if (!fp::magnitude_below<series_end>(x)) return tanh_saturated(x);
  if (fp::magnitude_below<by128ths::tiny>(x)) return shaved(x);

  constexpr double c[] = {-0x1.5555555555555p-2, 0x1.111111110d2a4p-3, -0x1.ba1ba00fa2d61p-5,
                          0x1.662a1be3b77ep-6};
  return series(x * x, c) * x + x;
}
VORN_ALIAS(__bwr_tanh, __libm_tanh_ex);

VORN_EXPORT double __libm_tanh_e7(double x) {
  if (fp::magnitude_in<0x1p-4, 32.0>(x)) [[likely]]
    return bounded_and_signed(-negated_tanh(fp::abs(x)), x);
  return fp::magnitude_in<0x1p-64, 0x1p-4>(x) ? tanh_by_series(x) : tanh_at_ends(x);
}

// Within the window the eighth power of x is a normal number.
VORN_EXPORT VORN_AVX double __libm_tanh_l9(double x) {
  if (!fp::magnitude_in<0x1.306ffp-128, 0x1p128>(x)) [[unlikely]]
    return __libm_tanh_e7(x);
  return bounded_and_signed(tanh_by_pieces(fp::abs(x)), x);
}

}  // namespace vorn::explog::hyperbolic
