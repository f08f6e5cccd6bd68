// z^w = |z|^c e^(-d arg z) (cos(c arg z + d ln|z|) + i sin(c arg z + d ln|z|)), for z = a + ib and
// w = c + id, in double and float, computed in 80-bit arithmetic; and e^(w log z) in long double.
//
// Zero tests are quiet, so that a NaN, which counts as non-zero, raises nothing. The angle of z
// is taken in degrees, so that c arg z goes through the degree sine and cosine, which reduce
// exactly by quarter turns: a negative base to a power that is a multiple of 1/2 lies exactly on an
// axis. The part d ln|z| goes through the radian functions, and the angle-sum formula joins the
// two. Real bases and real exponents go through the real powers, and a zero base never reaches the
// logarithm.
#include <vorn/exp_log.h>
#include <vorn/invtrig.h>
#include <vorn/power.h>
#include <vorn/trig.h>

#include "complex/parts.h"

namespace vorn::complex {
namespace {

inline constexpr long double radians_per_degree = 0x8.efa351294e9c8aep-9L;

// Beyond this, e^t leaves the 80-bit range, or nearly so.
inline constexpr long double exponent_limit = 11000;

// Where sincosdl reduces and evaluates as sindl and cosdl do: below, it takes a linear form of its
// own, and above, the angle is a whole number of degrees.
inline constexpr long double shared_degrees_from = 0x1p-65L;
inline constexpr long double shared_degrees_to = 0x1p63L;

// The bits of sindl and cosdl, with one reduction in place of two where sincosdl gives them.
struct Wave {
  long double sine;
  long double cosine;
};

VORN_INLINE Wave sine_cosine_in_degrees(long double degrees) {
  Wave wave;
  if (fp::magnitude_in<shared_degrees_from, shared_degrees_to>(degrees)) [[likely]] {
    __libm_sincosdl(degrees, &wave.sine, &wave.cosine);
  } else {
    wave.cosine = __libm_cosdl(degrees);
    wave.sine = __libm_sindl(degrees);
  }
  return wave;
}

// R (cos(radians + degrees) + i sin(radians + degrees)), with degrees in degrees.
// sincosl gives the bits of sinl and cosl at once.
VORN_INLINE Complex<double> turned(long double modulus, long double radians, long double degrees) {
  long double s1, c1;
  __libm_sincosl(radians, &s1, &c1);
  const auto [s2, c2] = sine_cosine_in_degrees(degrees);
  return Complex<double>{static_cast<double>(((c1 * c2) - (s1 * s2)) * modulus),
                         static_cast<double>(((s1 * c2) + (s2 * c1)) * modulus)};
}

// e^growth / e^decay, as one exponential where either would leave the range alone.
VORN_INLINE long double quotient_of_exponentials(long double growth, long double decay) {
  if (fp::abs(growth) > exponent_limit || fp::abs(decay) > exponent_limit) [[unlikely]]
    return __libm_expl(growth - decay);
  return __libm_expl(growth) / __libm_expl(decay);
}

VORN_INLINE Complex<double> general_power(long double a, long double b, long double c,
                                          long double d) {
  const long double log_of_norm = __libm_logl(a * a + b * b);
  const long double degrees = __libm_atan2dl(b, a);
  const long double modulus =
      quotient_of_exponentials(log_of_norm * (c * 0.5L), (degrees * d) * radians_per_degree);
  return turned(modulus, log_of_norm * (0.5L * d), degrees * c);
}

VORN_INLINE Complex<double> power(double a, double b, double c, double d) {
  const long double wide_a = a;
  const long double wide_b = b;
  if (is_ordinary(a, b) && is_ordinary(c, d)) [[likely]]
    return general_power(wide_a, wide_b, c, d);

  if (b == 0 && d == 0) {
    if (!__builtin_isless(a, 0)) return Complex<double>{__libm_pow(a, c), b};
    const long double degrees = __libm_atan2dl(wide_b, wide_a);
    const long double modulus = __libm_powl(-wide_a, c);
    const long double angle = degrees * c;
    const auto [sine, cosine] = sine_cosine_in_degrees(angle);
    return Complex<double>{static_cast<double>(modulus * cosine),
                           static_cast<double>(modulus * sine)};
  }
  if (c == 0 && d == 0) {
    const long double angle =
        __libm_logl(wide_a * wide_a + wide_b * wide_b) + __libm_atan2l(wide_b, wide_a);
    return Complex<double>{1, zero_signed_as(static_cast<double>(__libm_sinl(angle)))};
  }
  if (b == 0) {
    if (__builtin_isgreater(a, 0)) {
      const long double modulus = __libm_powl(wide_a, c);
      const long double angle = __libm_logl(wide_a) * d;
      return Complex<double>{static_cast<double>(__libm_cosl(angle) * modulus),
                             static_cast<double>(__libm_sinl(angle) * modulus)};
    }
    if (__builtin_isless(a, 0)) {
      const long double log_of_a = __libm_logl(-wide_a);
      const long double degrees = __libm_atan2dl(wide_b, wide_a);
      const long double modulus =
          quotient_of_exponentials(log_of_a * c, (degrees * d) * radians_per_degree);
      return turned(modulus, log_of_a * d, degrees * c);
    }
    // 0^w is 0 if Re w > 0, but infinite if Re w < 0.
    if (fp::is_zero(a) && __builtin_isless(c, 0)) return Complex<double>{fp::pole(), 0};
    return Complex<double>{a, b};
  }
  if (d == 0) {
    const long double modulus = __libm_powl(wide_a * wide_a + wide_b * wide_b, 0.5 * c);
    const long double angle = __libm_atan2dl(wide_b, wide_a) * c;
    const auto [sine, cosine] = sine_cosine_in_degrees(angle);
    return Complex<double>{static_cast<double>(modulus * cosine),
                           static_cast<double>(modulus * sine)};
  }
  return general_power(wide_a, wide_b, c, d);
}

VORN_INLINE Complex<double> power_in_extended(Complex<double> z, Complex<double> w) {
  const auto& [a, b] = z;
  const auto& [c, d] = w;
  if (fp::holds<fp::Mode::extended>()) [[likely]]
    return power(a, b, c, d);
  const fp::ModeScope<fp::Mode::extended> scope;
  return fp::opaque(power(fp::opaque(a), fp::opaque(b), fp::opaque(c), fp::opaque(d)));
}

// The float power is the double one rounded to float. Where all four parts are finite and not
// zero, the double estimate below follows the same formula with the angle in radians, and bounds
// its own error e as it goes, in units u of 2^-52 relative, with log, atan2, exp and sincos within
// 1.5 ulps: ln(a^2 + b^2) / 2 to within (1/2 + 1.5 |ln|z||) u, the angle to within 1.5 u times
// itself, and each product and sum to within u times its size besides what its operands carry.
// The exponent's error is the modulus' relative error; the phase's, over the cosine or the sine,
// that of the part, so that a part near zero is left to the double function. The 80-bit arithmetic
// of that function has errors of the same shape and a 2048th of the size, and it rounds once more
// to double, so its result lies within e + u of the value. An ulp is at least u/2 relative: where
// each part lies 4e + 8 ulps from every float and every midpoint of two, it rounds to float as the
// double result does, and both raise inexact alone. The exponent of the modulus is bounded before
// exp is called, so that it neither overflows nor underflows; no other step comes near either end
// of the range, since the smallest product of float parts and the angle is above 2^-430.
inline constexpr double largest_estimated_exponent = 80;
inline constexpr double largest_estimated_error = 0x1p22;

VORN_INLINE uint64_t margin_for(double error) { return static_cast<uint64_t>(4 * error + 8); }

VORN_INLINE FloatEstimate estimated_cpowf(double a, double b, double c, double d) {
  const double half_log = 0.5 * __libm_log(a * a + b * b);
  const double angle = __libm_atan2(b, a);
  const double growth = c * half_log;
  const double decay = d * angle;
  const double exponent = growth - decay;
  if (!fp::magnitude_below<largest_estimated_exponent>(exponent)) return {{}, false};
  const double turn = c * angle;
  const double twist = d * half_log;
  const double phase = turn + twist;
  double sine, cosine;
  __libm_sincos(phase, &sine, &cosine);
  const double modulus = __libm_exp(exponent);
  const double re = modulus * cosine;
  const double im = modulus * sine;

  const double log_error = 0.5 + 1.5 * fp::abs(half_log);
  const double angle_error = 1.5 * fp::abs(angle);
  const double exponent_error = fp::abs(c) * log_error + fp::abs(d) * angle_error +
                                fp::abs(growth) + fp::abs(decay) + fp::abs(exponent);
  const double phase_error = fp::abs(c) * angle_error + fp::abs(d) * log_error + fp::abs(turn) +
                             fp::abs(twist) + fp::abs(phase);
  // A part that is zero would take a division by zero.
  if (fp::is_zero(cosine) || fp::is_zero(sine)) return {{}, false};
  // exp, then sincos and the last product.
  const double common_error = exponent_error + 1.5 + 2.5;
  const double re_error = common_error + phase_error / fp::abs(cosine);
  const double im_error = common_error + phase_error / fp::abs(sine);
  if (re_error >= largest_estimated_error || im_error >= largest_estimated_error)
    return {{}, false};
  return {{re, im},
          settles_float_rounding(re, margin_for(re_error)) &&
              settles_float_rounding(im, margin_for(im_error))};
}

}  // namespace

VORN_EXPORT Complex<double> cpow(Complex<double> z, Complex<double> w) {
  return power_in_extended(z, w);
}

VORN_EXPORT Complex<float> cpowf(Complex<float> z, Complex<float> w) {
  const auto [a, b] = parts_of(widen(z));
  const auto [c, d] = parts_of(widen(w));
  if (is_ordinary(a, b) && is_ordinary(c, d)) [[likely]] {
    const auto [value, settled] = estimated_cpowf(a, b, c, d);
    if (settled) [[likely]]
      return narrow(value);
  }
  return narrow(power_in_extended(widen(z), widen(w)));
}

// In long double, z^w = e^(w log z), in the caller's precision.
VORN_EXPORT Complex<long double> cpowl(Complex<long double> z, Complex<long double> w) {
  const auto [log_of_modulus, angle] = __libm_clogl(z);
  const auto& [c, d] = w;
  return __libm_cexpl(
      Complex<long double>{(log_of_modulus * c) - (angle * d), (c * angle) + (log_of_modulus * d)});
}

}  // namespace vorn::complex
