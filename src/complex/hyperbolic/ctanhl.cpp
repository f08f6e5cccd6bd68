// tanh(x + iy) = (sinh x cosh x + i sin y cos y) / (sinh^2 x + cos^2 y) in long double.
//
// Every factor is a pair with a power of two, and both parts are quotients of pairs by the one
// denominator, each rounded once with its power of two. From |x| = 2^13 on, tanh x is 1 to far
// beyond the format, and the imaginary part, at most 4 e^(-2|x|), underflows.
//
// The real part tends to the sign of x, and crosses it where cos 2y < -e^(-2|x|):
//   Re tanh(x + iy) = sign(x) (1 + delta),
//   delta = -(e^(-2|x|) + cos 2y) / (2 (sinh^2 x + cos^2 y)).
// Where the part lies within a few ulps of +-1, the pairs cannot tell on which side it lies; so
// there it is formed from delta and rounded once.
#include "complex/hyperbolic/special_values.h"
#include "complex/scaled.h"
#include "explog/kernels.h"
#include "trig/kernels.h"

namespace vorn::complex {
namespace {

using Pair = libm_k80_pair;

constexpr long double saturation_limit = 0x1p13L;

// A pair as its rounded sum and the error of that.
VORN_INLINE Pair renormalised(Pair value) { return fp::fast_two_sum(value.hi, value.lo); }

// a * b as a pair, for normalised a and b.
VORN_INLINE Pair product(Pair a, Pair b) {
  const auto [a_hi, a_lo] = shorten(a);
  const auto [b_hi, b_lo] = shorten(b);
  return fp::fast_two_sum(a_hi * b_hi, (b_hi * a_lo + b_lo * a_lo) + a_hi * b_lo);
}

// cos 2y = (|cos y| - |sin y|) (|cos y| + |sin y|), from the kernels' pairs; 1 for a tiny y, and
// for cos y = 1 + 2^-16382, which stands for 1. The sine's head is short. Where the cosine and the
// sine are within a factor of two the difference of the heads is exact, so the error is that of
// the pairs and three roundings of the result.
VORN_INLINE long double double_angle_cosine(long double y, Pair cos_y) {
  if (fp::magnitude_below<tiny_limit>(y)) return 1;
  const Pair sin_y = scaled_kernel<__libm_sinl_k80>(y);
  const Pair c = {fp::abs(cos_y.hi), fp::negate_if(fp::sign_bit(cos_y.hi), cos_y.lo)};
  const Pair s = {fp::abs(sin_y.hi), fp::negate_if(fp::sign_bit(sin_y.hi), sin_y.lo)};
  const long double difference = (c.hi - s.hi) + (c.lo - s.lo);
  return difference * ((c.hi + s.hi) + (c.lo + s.lo));
}

// The real part lies beyond +-1 by far less than an ulp, on the side that the sign of cos 2y
// gives: 1 -+ 2^-16382 rounds to 1 but for a direction away from that side.
VORN_RARE Complex<long double> saturated(long double x, long double y) {
  constexpr long double tiny = fp::min_normal<long double>;
  if (fp::is_zero(y)) return Complex<long double>{fp::sign_bit(x) ? -1 + tiny : 1 - tiny, y};
  const long double past =
      fp::copy_sign(tiny, double_angle_cosine(y, scaled_kernel<__libm_cosl_k80>(y)));
  const long double real = fp::sign_bit(x) ? -1 + past : 1 - past;
  const long double sign = fp::magnitude_below<tiny_limit>(y) ? y : real::tan(y);
  return Complex<long double>{real, fp::underflow<long double>(fp::sign_bit(sign))};
}

// From |x| = 7 on, the real part lies within 2^-19 of +-1, and e^(-2|x|) taken from exp within an
// ulp moves delta by 2^-102 at most, far less than the pairs' error; below, the pairs alone
// decide. From |x| = 4096 on,
// e^(-2|x|) lies below 2^-11800, and cos 2y hides it.
constexpr long double beside_one_from = 7;
constexpr long double falling_negligible = 0x1p12L;

// Re tanh(x + iy) rounded once from delta, for 7 <= |x| < 2^13, where the pairs put it within two
// ulps of +-1 and so |delta| < 2^-61. d * 2^scale is the denominator.
VORN_RARE long double real_beside_one(long double x, long double y, Pair cos_y, Pair d, int scale) {
  const long double falling =
      fp::magnitude_below<falling_negligible>(x) ? real::exp(-2 * fp::abs(x)) : 0;
  const long double sum = falling + double_angle_cosine(y, cos_y);
  const long double quotient = sum / (2 * d.hi);
  // Below 2^-200 only the sign of delta moves the rounding of 1 + delta.
  const bool negligible = fp::exponent(quotient) - scale < -200;
  const long double delta = negligible ? fp::copy_sign(0x1p-200L, -quotient)
                                       : -(quotient * fp::pow2<long double>(-scale));
  return fp::sign_bit(x) ? -1 - delta : 1 + delta;
}

// sinh x as a renormalised pair with a power of two; t itself below 2^-200.
VORN_INLINE fp::Scaled<Pair> sinh_of(long double x) {
  if (fp::magnitude_below<tiny_limit>(x)) [[unlikely]]
    return scaled_tiny(x);
  Pair value;
  const long double exponent = __libm_sinhl_k80(&value, x);
  return {renormalised(value), fp::convert_rounding(exponent)};
}

// x and y finite, x non-zero and below 2^13.
VORN_INLINE Complex<long double> tanh_of_ordinary(const long double& x, const long double& y) {
  Pair cosh_x;
  const int cosh_exponent = fp::convert_rounding(__libm_coshl_k80(&cosh_x, x));
  cosh_x = renormalised(cosh_x);
  const auto [sinh_x, sinh_exponent] = sinh_of(x);

  Pair cos_y = renormalised(scaled_kernel<__libm_cosl_k80>(y));
  cos_y.hi += fp::min_normal<long double>;  // for inexact, where the cosine is 1

  const Pair numerator = product(sinh_x, cosh_x);

  // sinh^2 x + cos^2 y = (denominator.hi + denominator.lo) * 2^scale. Where one term lies 64
  // binades or more below the other, it is left out.
  const int sinh_size = fp::biased_exponent(sinh_x.hi) + sinh_exponent;
  const int cos_size = fp::biased_exponent(cos_y.hi);
  Pair larger = sinh_x;
  Pair smaller = {0, 0};
  int scale = 2 * sinh_exponent;
  if (sinh_size <= cos_size - 64) {
    larger = cos_y;
    scale = 0;
  } else if (sinh_size < cos_size + 64) {
    const long double factor = fp::pow2<long double>(-sinh_exponent);
    smaller = {cos_y.hi * factor, cos_y.lo * factor};
  }
  Pair squares;
  const int octaves = fp::convert_rounding(__libm_hypot2l_k80(&squares, larger.hi, smaller.hi));
  // Both terms lie within 2^+-70 of 1, where the kernel never scales: octaves is 0.
  const Pair denominator = {scaled_sum(squares.hi, 0, octaves),
                            (scaled_sum(squares.lo, 0, octaves) + 2 * larger.hi * larger.lo) +
                                2 * smaller.hi * smaller.lo};

  long double real = [&] {
    const auto [hi, lo] = pair_quotient(numerator, denominator);
    return scaled_sum(hi, lo, cosh_exponent + sinh_exponent - scale);
  }();
  if (fp::magnitude_in<0xf.ffffffffffffffep-4L, 0x8.000000000000003p-3L>(real) &&
      !fp::magnitude_below<beside_one_from>(x)) [[unlikely]]
    real = real_beside_one(x, y, cos_y, denominator, scale);
  if (fp::is_zero(y)) return Complex<long double>{real, y};

  const fp::Scaled<Pair> sin_y =
      fp::magnitude_below<tiny_limit>(y)
          ? scaled_tiny(y)
          : fp::Scaled<Pair>{renormalised(scaled_kernel<__libm_sinl_k80>(y)), 0};
  const auto [hi, lo] = pair_quotient(product(sin_y.value, cos_y), denominator);
  return Complex<long double>{real, scaled_sum(hi, lo, sin_y.exponent - scale)};
}

// Some part is zero, infinite or a NaN, or is screened, or x lies beyond 2^13.
VORN_RARE Complex<long double> tangent_rare(long double re, long double im) {
  const long double x = screened_part(re);
  const long double y = screened_part(im);
  if (!is_finite_nonzero(x) || !fp::is_finite(y)) [[unlikely]]
    return ctanh_rare(x, y);
  if (!fp::magnitude_below<saturation_limit>(x)) [[unlikely]]
    return saturated(x, y);
  return tanh_of_ordinary(x, y);
}

VORN_INLINE Complex<long double> tangent(Complex<long double> z) {
  const auto& [re, im] = z;
  if (is_plain_finite_nonzero(re) && fp::is_finite(im) && !fp::is_invalid_operand(im) &&
      fp::magnitude_below<saturation_limit>(re)) [[likely]]
    return tanh_of_ordinary(re, im);
  return tangent_rare(re, im);
}

}  // namespace

VORN_EXPORT Complex<long double> __libm_ctanhl_ex(Complex<long double> z) {
  return in_extended<tangent>(z);
}

}  // namespace vorn::complex
