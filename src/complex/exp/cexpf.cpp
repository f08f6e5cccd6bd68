// e^(x + iy) in float, computed in double and rounded once.
//
// e^x = 2^(n/128) * e^r with |r| <= ln2/256 and a cubic, and the sine and the cosine are those of
// the double exponential with shorter series: both are good to far more than float needs.
#include <vorn/exp_log.h>
#include <vorn/trig.h>

#include "complex/exp/lanes.h"
#include "complex/parts.h"
#include "explog/kernels.h"

namespace vorn::complex {
namespace {

inline constexpr float y_limit = 90112;
inline constexpr float x_limit = 256;  // at or below it, e^x is a normal double
inline constexpr float real_x_limit = 128;

VORN_INLINE double exponential(double x) {
  constexpr double steps_per_unit = 0x1.71547652b82fep7;  // 128/ln2
  constexpr double step = 0x1.62e42fefa39efp-8;
  constexpr double c2 = 0x1.ffffffffffeb0p-2;
  constexpr double c3 = 0x1.55555b7bae976p-3;
  const auto [n, steps] = fp::round_by_shifter(x * steps_per_unit);
  const double r = x - n * step;
  // 2^(j/128) is the row 2j of the table of 256ths.
  const double root = fp::add_to_exponent(explog::exp2_of_256ths[2 * (steps & 127)], steps >> 7);
  const double p = ((c3 * r + c2) * r) * r + r;
  return p * root + root;
}

VORN_INLINE Complex<float> raise_if_subnormal(Complex<float> z) {
  const auto& [x, y] = z;
  if (fp::biased_exponent(x) == 0 || fp::biased_exponent(y) == 0) fp::raise_underflow<float>();
  return z;
}

// e^x times cos y and sin y, for a finite non-zero |y| < y_limit and |x| <= x_limit.
VORN_INLINE Complex<float> ordinary(double x, double y) {
  const Reduced angle = reduce(y);
  const Lane cosine = lane<3>(pi32::node(angle.m + pi32::nodes_per_quadrant), angle);
  const Lane sine = lane<3>(pi32::node(angle.m), angle);
  const double e = exponential(x);
  return raise_if_subnormal(Complex<float>{static_cast<float>((cosine.head + cosine.tail) * e),
                                           static_cast<float>((sine.head + sine.tail) * e)});
}

// |x| > x_limit or infinite, y as for `ordinary`.
VORN_RARE Complex<float> beyond_range(float x, double y) {
  float limit;
  if (fp::is_infinite(x))
    limit = fp::sign_bit(x) ? 0 : x;
  else
    limit = fp::sign_bit(x) ? fp::min_normal<float> : fp::max_finite<float>;
  const float factor = fp::opaque(limit) * limit;
  const Reduced angle = reduce(y);
  const Lane cosine = lane<3>(pi32::node(angle.m + pi32::nodes_per_quadrant), angle);
  const Lane sine = lane<3>(pi32::node(angle.m), angle);
  return Complex<float>{static_cast<float>(cosine.head + cosine.tail) * factor,
                        static_cast<float>(sine.head + sine.tail) * factor};
}

VORN_RARE Complex<float> real_exponential(float x, float y) {
  if (fp::is_zero(x)) return Complex<float>{1, y};
  if (fp::is_nan(x)) return Complex<float>{x + x, y};
  if (fp::is_infinite(x)) return Complex<float>{fp::sign_bit(x) ? 0 : x, y};
  if (fp::magnitude_below<real_x_limit>(x) || fp::magnitude_bits(x) == fp::bits(real_x_limit))
    return flag_subnormal<float>(Complex<float>{static_cast<float>(exponential(x)), y});
  return Complex<float>{fp::sign_bit(x) ? fp::underflow<float>() : fp::overflow<float>(), y};
}

VORN_RARE Complex<float> cexpf_rare(float x, float y) {
  if (fp::is_zero(y)) return real_exponential(x, y);
  if (fp::is_nan(y)) {
    if (fp::is_nan(x)) return Complex<float>{x * x, y * y};
    if (fp::is_infinite(x))
      return fp::sign_bit(x) ? Complex<float>{0, 0} : Complex<float>{x, y * y};
    const float undefined = y * y;
    return Complex<float>{undefined, undefined};
  }
  if (fp::is_infinite(y)) {
    if (fp::is_nan(x)) return Complex<float>{x * x, x * x};
    if (fp::is_infinite(x)) {
      if (fp::sign_bit(x)) return Complex<float>{0, zero_signed_as(y)};
      return Complex<float>{x, y - y};
    }
    const float undefined = y - y;
    return Complex<float>{undefined, undefined};
  }
  if (fp::is_nan(x)) {
    const float undefined = x * x;
    return Complex<float>{undefined, undefined};
  }
  if (!fp::magnitude_below<y_limit>(y)) {
    double sine, cosine;
    __libm_sincos(y, &sine, &cosine);
    const double modulus = __libm_exp(x);
    return raise_if_subnormal(
        Complex<float>{static_cast<float>(modulus * cosine), static_cast<float>(modulus * sine)});
  }
  return beyond_range(x, y);
}

}  // namespace

VORN_EXPORT Complex<float> cexpf(Complex<float> z) {
  const auto& [x, y] = z;
  if (!rounds_to_nearest(x, y)) [[unlikely]]
    return in_nearest_but_overflow<cexpf>(z);
  if (fp::magnitude_bits(y) - 1 < fp::bits(y_limit) - 1 &&
      fp::magnitude_bits(x) <= fp::bits(x_limit)) [[likely]]
    return ordinary(x, y);
  return cexpf_rare(x, y);
}

}  // namespace vorn::complex
