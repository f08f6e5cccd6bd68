// tanh(x + iy) = (sinh x cosh x + i sin y cos y) / (sinh^2 x + cos^2 y), in double and float, in
// the caller's rounding direction.
//
// Every quantity is a pair with a power of two: the products and squares from split heads, the
// denominator from the larger square alone where the other lies 112 binades below it, and its
// reciprocal from one division and a correction. Each part is rounded once. From |x| = 512 on the
// real part is 1 and the imaginary part underflows.
//
// The real part tends to the sign of x, and crosses it where cos 2y < -e^(-2|x|):
//   Re tanh(x + iy) = sign(x) (1 + delta),
//   delta = -(e^(-2|x|) + cos 2y) / (2 (sinh^2 x + cos^2 y)).
// Where the part lies within a few ulps of +-1, the pairs, whose error is some 2^-70 of it in a
// directed rounding, cannot tell on which side; so there it is formed from delta and rounded once.
#include "complex/hyperbolic/sine.h"
#include "complex/hyperbolic/special_values.h"
#include "trig/kernels.h"

namespace vorn::complex {
namespace {

inline constexpr double saturated_x = 512;
inline constexpr int negligible_binades = 112;

// a * b with an exact product of the heads, which are short.
VORN_INLINE fp::Pair<double> product(fp::Pair<double> a, fp::Pair<double> b) {
  return resplit(fp::short_product(b, a));
}

VORN_INLINE fp::Pair<double> square(fp::Pair<double> a) {
  return {a.hi * a.hi, 2 * a.hi * a.lo + a.lo * a.lo};
}

// sinh^2 x + cos^2 y, where the first carries the power of two `scale` and the second none.
VORN_INLINE fp::Scaled<fp::Pair<double>> denominator(fp::Pair<double> sinh2, int scale,
                                                     fp::Pair<double> cos2) {
  const int sinh_exponent = fp::exponent(sinh2.hi) + scale;
  const int cos_exponent = fp::exponent(cos2.hi);
  if (cos_exponent - negligible_binades >= sinh_exponent) return {cos2, 0};
  if (sinh_exponent >= cos_exponent + negligible_binades) return {sinh2, scale};

  const double factor = fp::pow2(-scale);
  const fp::Pair<double> c = {cos2.hi * factor, cos2.lo * factor};
  const double sum = sinh2.hi + c.hi;
  const double rest = sinh2.hi > c.hi ? (((sinh2.hi - sum) + c.hi) + c.lo) + sinh2.lo
                                      : (((c.hi - sum) + sinh2.hi) + sinh2.lo) + c.lo;
  return {fp::fast_two_sum(sum, rest), scale};
}

// cos 2y = (|cos y| - |sin y|) (|cos y| + |sin y|), from the kernel's pairs, whose heads may be
// short. Where the cosine and the sine are within a factor of two the difference of the heads is
// exact, so the error is that of the pairs and three roundings of the result.
VORN_INLINE double double_angle_cosine(libm_k64_pair sin_y, libm_k64_pair cos_y) {
  const fp::Pair<double> c = {fp::abs(cos_y.hi), fp::negate_if(fp::sign_bit(cos_y.hi), cos_y.lo)};
  const fp::Pair<double> s = {fp::abs(sin_y.hi), fp::negate_if(fp::sign_bit(sin_y.hi), sin_y.lo)};
  const double difference = (c.hi - s.hi) + (c.lo - s.lo);
  return difference * ((c.hi + s.hi) + (c.lo + s.lo));
}

// From |x| = 7 on, the real part lies within 2^-19 of +-1, and e^(-2|x|) taken from exp within an
// ulp moves delta by 2^-91 at most, far less than the pairs' error; below, the pairs alone decide.
// From |x| = 300 on, e^(-2|x|) lies below 2^-860, and cos 2y, which for any double y exceeds 2^-62,
// hides it.
inline constexpr double beside_one_from = 7;
inline constexpr double falling_negligible = 300;

// Re tanh(x + iy) rounded once from delta, for 7 <= |x| < 512, where the pairs put it within two
// ulps of +-1 and so |delta| < 2^-50. d * 2^d_scale is the denominator.
VORN_RARE double real_beside_one(double x, libm_k64_pair sin_y, libm_k64_pair cos_y,
                                 fp::Pair<double> d, int d_scale) {
  const double falling =
      fp::magnitude_below<falling_negligible>(x) ? real::exp(-2 * fp::abs(x)) : 0;
  const double sum = falling + double_angle_cosine(sin_y, cos_y);
  const double quotient = sum / (2 * d.hi);
  // Below 2^-200 only the sign of delta moves the rounding of 1 + delta.
  const bool negligible = fp::exponent(quotient) - d_scale < -200;
  const double delta =
      negligible ? fp::copy_sign(0x1p-200, -quotient) : -fp::add_to_exponent(quotient, -d_scale);
  return fp::sign_bit(x) ? -1 - delta : 1 + delta;
}

VORN_INLINE fp::Pair<double> reciprocal(fp::Pair<double> d) {
  const fp::Pair<double> short_d = resplit(d);
  return fp::reciprocal(short_d, fp::split<dropped_bits<double>>(1 / short_d.hi).hi);
}

VORN_INLINE Complex<double> ordinary(double x, double y) {
  const auto [cosh_x, sinh_x] = hyperbolic_waves(x);
  const auto c = resplit(cosh_x.value);
  const auto s = resplit(sinh_x.value);
  libm_k64_pair sin_y, cos_y;
  __libm_sincos_k64(&sin_y, &cos_y, y);
  const auto cy = resplit(cos_y);
  // The result is inexact even where cos y = 1 and the products are exact. A tiny addend to the
  // cosine would raise the flag too, but would move the cosine in a directed rounding.
  fp::raise_inexact();

  const fp::Pair<double> numerator = product(c, s);
  const auto [d, d_scale] = denominator(square(s), 2 * sinh_x.exponent, square(cy));
  const fp::Pair<double> r = reciprocal(d);
  double re = scaled_product(cosh_x.exponent + sinh_x.exponent - d_scale, numerator, r);
  if (fp::magnitude_in<0x1.ffffffffffffep-1, 0x1.0000000000003p0>(re) &&
      !fp::magnitude_below<beside_one_from>(x)) [[unlikely]]
    re = real_beside_one(x, sin_y, cos_y, d, d_scale);
  if (fp::is_zero(y)) return Complex<double>{re, y};

  int y_exponent = 0;
  if (fp::magnitude_below<tiny_limit>(y)) [[unlikely]] {
    const fp::Scaled<fp::Pair<double>> tiny = scaled_tiny(y);
    sin_y = tiny.value;
    y_exponent = tiny.exponent;
  }
  const fp::Pair<double> q = product(cy, resplit(sin_y));
  return Complex<double>{re, scaled_product(y_exponent - d_scale, q, r)};
}

// |x| >= saturated_x and y finite. The real part lies beyond +-1 by far less than an ulp, on the
// side that the sign of cos 2y gives: 1 -+ 2^-1022 rounds to 1 but for a direction away from that
// side. The imaginary part, 4 e^(-2|x|) sin 2y at most, underflows with the sign of sin 2y.
VORN_RARE Complex<double> saturated(double x, double y) {
  if (fp::is_zero(y)) {
    constexpr double tiny = fp::min_normal<double>;
    return Complex<double>{fp::sign_bit(x) ? -1 + fp::opaque(tiny) : 1 - fp::opaque(tiny), y};
  }
  libm_k64_pair sin_y, cos_y;
  __libm_sincos_k64(&sin_y, &cos_y, y);
  const double tiny = fp::copy_sign(fp::min_normal<double>, double_angle_cosine(sin_y, cos_y));
  const double re = fp::sign_bit(x) ? -1 + fp::opaque(tiny) : 1 - fp::opaque(tiny);
  const bool negative =
      fp::is_subnormal(y) ? fp::sign_bit(y) : fp::sign_bit(sin_y.hi) != fp::sign_bit(cos_y.hi);
  return Complex<double>{re, fp::underflow(negative)};
}

// The float function is the double one, run to nearest and rounded to float in the caller's
// direction: a directed double result, an ulp off and rounded again, could land on the far side
// of a float. For float parts with |x| < 8 the quotients below sum and multiply only positive
// terms, so with sinh and cosh within 1.4 ulps and sincos within 1.05, each part is within 20
// ulps. Where each lies 256 ulps from every float and every midpoint of two, it rounds to float as
// the double result does, and both raise inexact alone, since neither comes near the subnormal
// floats.
inline constexpr double estimated_below = 8;
inline constexpr uint64_t estimate_margin = 256;

VORN_INLINE FloatEstimate estimated_ctanhf(double x, double y) {
  if (!fp::magnitude_below<estimated_below>(x)) return {{}, false};
  const double sinh_x = real::sinh(x);
  const double cosh_x = real::cosh(x);
  double sin_y, cos_y;
  __libm_sincos(y, &sin_y, &cos_y);
  const double d = sinh_x * sinh_x + cos_y * cos_y;
  const double re = (sinh_x * cosh_x) / d;
  const double im = (sin_y * cos_y) / d;
  return float_estimate<estimate_margin>(re, im);
}

}  // namespace

VORN_EXPORT Complex<double> __libm_ctanh_ex(Complex<double> z) {
  const auto& [x, y] = z;
  if (!is_finite_nonzero(x) || !fp::is_finite(y)) [[unlikely]]
    return ctanh_rare(x, y);
  if (!fp::magnitude_below<saturated_x>(x)) [[unlikely]]
    return saturated(x, y);
  return ordinary(x, y);
}

VORN_EXPORT Complex<float> __libm_ctanhf_ex(Complex<float> z) {
  return through_double_estimated<__libm_ctanh, estimated_ctanhf>(z);
}

}  // namespace vorn::complex
