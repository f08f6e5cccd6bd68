// a^b = e^(b log a) = M (cos phi + i sin phi), with log a = L + i theta, M = e^(Re b L - Im b
// theta) and phi = theta Re b + L Im b, in double through the library's dispatched functions. On
// the real line the real power serves, and (-x)^(1/2) is i sqrt(x) exactly. A zero base never
// reaches the logarithm: 0^b is 0 for Re b > 0 and infinite, as a pole, for Re b < 0. The
// comparisons are quiet, so that a quiet NaN raises nothing.
//
// Where M overflows, a part may still lie in the range, and one that does not is due as the
// largest finite value or an infinity by the caller's direction. There the parts are those of cpow,
// whose modulus lies within the 80-bit range and whose exponent and angle carry 64 bits, so that
// each part overflows only where it does itself. M is taken first all the same, and its overflow is
// reported as before.
#include <vorn/complex.h>
#include <vorn/exp_log.h>
#include <vorn/fortran.h>
#include <vorn/invtrig.h>
#include <vorn/power.h>
#include <vorn/trig.h>

#include "complex/kernels.h"

namespace vorn::fortran {
namespace {

constexpr double pi = 0x1.921fb54442d18p1;
constexpr double ln2 = 0x1.62e42fefa39efp-1;

// Beyond this e^t overflows.
constexpr double largest_exponent = 0x1.62e42fefa39efp9;

// Where a part reaches 2^1022 the modulus could overflow, and the parts are halved first.
VORN_INLINE bool needs_halving(double x, double y) {
  return fp::magnitude_in<0x1p1022, fp::infinity<double>>(x) ||
         fp::magnitude_in<0x1p1022, fp::infinity<double>>(y);
}

VORN_INLINE double log_of_modulus(double x, double y) {
  if (needs_halving(x, y)) return __libm_log(__libm_hypot(x * 0.5, y * 0.5)) + ln2;
  return __libm_log(__libm_hypot(x, y));
}

VORN_INLINE Complex<double> polar(double modulus, double angle) {
  return Complex<double>{__libm_cos(angle) * modulus, modulus * __libm_sin(angle)};
}

// The parts where the modulus overflowed, as the header says.
VORN_RARE Complex<double> power_beyond(Complex<double> a, Complex<double> b) { return cpow(a, b); }

// a^b = e^exponent (cos angle + i sin angle), where the modulus e^exponent has been taken.
VORN_INLINE Complex<double> polar(double modulus, double exponent, double angle, Complex<double> a,
                                  Complex<double> b) {
  if (__builtin_isgreater(exponent, largest_exponent) && fp::is_finite(exponent)) [[unlikely]]
    return power_beyond(a, b);
  return polar(modulus, angle);
}

// By the bits: no fraction bit below the binary point is set.
VORN_INLINE bool is_integral(double x) {
  if (!fp::is_finite(x)) return false;
  if (fp::is_zero(x) || fp::exponent(x) >= 52) return true;
  if (fp::exponent(x) < 0) return false;
  const uint64_t below_point = (uint64_t{1} << (52 - fp::exponent(x))) - 1;
  return (fp::bits(x) & below_point) == 0;
}

VORN_INLINE bool is_zero(double x, double y) { return fp::is_zero(x) && fp::is_zero(y); }

VORN_INLINE bool is_nonzero_number(double x) { return __builtin_islessgreater(x, 0); }

// 0^b for Re b a number other than zero, as cpow gives it.
VORN_INLINE Complex<double> zero_to(double exponent_real) {
  return __builtin_isgreater(exponent_real, 0) ? Complex<double>{0, 0}
                                               : Complex<double>{fp::pole(), 0};
}

}  // namespace

VORN_EXPORT Complex<double> __libm_pow_zz_val(Complex<double> a, Complex<double> b) {
  const auto& [x, y] = a;
  const auto& [c, d] = b;
  if (y == 0 && d == 0) {
    if (c == 0.5 && !__builtin_isgreaterequal(x, 0))
      return Complex<double>{0, __builtin_sqrt(fp::abs(x))};
    // Only a finite exponent with a fraction would make the real power of a negative base NaN.
    if (!__builtin_isless(x, 0) || !fp::is_finite(c) || is_integral(c))
      return Complex<double>{__libm_pow(x, c), 0};
  }
  if (is_zero(x, y) && is_nonzero_number(c)) return zero_to(c);
  const double log_modulus = log_of_modulus(x, y);
  const double angle = __libm_atan2(y, x);
  const double exponent = c * log_modulus - d * angle;
  const double modulus = __libm_exp(exponent);
  return polar(modulus, exponent, angle * c + log_modulus * d, a, b);
}
VORN_ALIAS(pow_zz_val, __libm_pow_zz_val);

VORN_EXPORT Complex<double> __libm_pow_zd_val(Complex<double> z, double p) {
  const auto& [x, y] = z;
  // The real power reports the pole; the angle of a zero base is no part of it.
  if (is_zero(x, y) && __builtin_isless(p, 0)) return Complex<double>{__libm_pow(0, p), 0};
  const bool halved = needs_halving(x, y);
  const double norm = halved ? __libm_hypot(x * 0.5, y * 0.5) : __libm_hypot(x, y);
  const double modulus = halved ? __libm_pow(norm, p) * __libm_pow(2, p) : __libm_pow(norm, p);
  const double angle = __libm_atan2(y, x) * p;
  if (!__builtin_isless(modulus, fp::max_finite<double>) && fp::is_finite(norm) && fp::is_finite(p))
      [[unlikely]]
    return power_beyond(z, Complex<double>{p, 0});
  return polar(modulus, angle);
}
VORN_ALIAS(pow_zd_val, __libm_pow_zd_val);

VORN_EXPORT Complex<double> __libm_pow_dz_val(double x, Complex<double> b) {
  const auto& [c, d] = b;
  if (__builtin_isgreaterequal(x, 0)) {
    if (x == 0 && __builtin_isless(c, 0) && d == 0) return Complex<double>{__libm_pow(0, c), 0};
    if (x == 0 && is_nonzero_number(c)) return zero_to(c);
    const double log_x = __libm_log(x);
    const double exponent = c * log_x;
    return polar(__libm_exp(exponent), exponent, log_x * d, Complex<double>{x, 0}, b);
  }
  const double log_x = __libm_log(-x);
  const double exponent = c * log_x - d * pi;
  return polar(__libm_exp(exponent), exponent, d * log_x + pi * c, Complex<double>{x, 0}, b);
}
VORN_ALIAS(pow_dz_val, __libm_pow_dz_val);

namespace {

// The float forms round the double power into float. In a directed mode a double part that lies
// an ulp or more on the far side of a float, as the double steps in that direction can leave it,
// rounds again to the float beyond: two ulps of its own beside a power of two. There the double
// power is taken again to nearest, within some ulps of double, and each part rounds once in the
// caller's direction. Only parts that are neither zero nor infinite are taken again, where the
// steps have raised inexact and the free probe may raise it too, and only where the larger lies
// so far within the range that neither power overflows or underflows, or reports anything.
template <class... Arguments>
VORN_INLINE Complex<float> narrowed_once(Complex<double> (*power)(Arguments...),
                                         Arguments... arguments) {
  const Complex<double> value = power(arguments...);
  const auto& [re, im] = value;
  if (!complex::is_ordinary(re, im) || !fp::is_directed()) [[likely]]
    return complex::narrow(value);
  const double larger = std::max(fp::abs(re), fp::abs(im));
  if (!fp::magnitude_in<0x1p-1000, 0x1p1000>(larger)) return complex::narrow(value);
  return complex::narrow(fp::call_in<fp::Mode::sse_nearest>(power, arguments...));
}

}  // namespace

VORN_EXPORT Complex<float> __libm_pow_cc_val(Complex<float> a, Complex<float> b) {
  return narrowed_once(__libm_pow_zz_val, complex::widen(a), complex::widen(b));
}
VORN_ALIAS(pow_cc_val, __libm_pow_cc_val);

VORN_EXPORT Complex<float> __libm_pow_cr_val(Complex<float> z, float r) {
  return narrowed_once(__libm_pow_zd_val, complex::widen(z), double{r});
}
VORN_ALIAS(pow_cr_val, __libm_pow_cr_val);

VORN_EXPORT Complex<float> __libm_pow_rc_val(float r, Complex<float> z) {
  return narrowed_once(__libm_pow_dz_val, double{r}, complex::widen(z));
}
VORN_ALIAS(pow_rc_val, __libm_pow_rc_val);

VORN_EXPORT void __libm_f_powcc(Complex<float>* result, const Complex<float>* a,
                                const Complex<float>* b) {
  *result = __libm_pow_cc_val(*a, *b);
}
VORN_ALIAS(f_powcc, __libm_f_powcc);

VORN_EXPORT void __libm_f_powzz(Complex<double>* result, const Complex<double>* a,
                                const Complex<double>* b) {
  *result = __libm_pow_zz_val(*a, *b);
}
VORN_ALIAS(f_powzz, __libm_f_powzz);

}  // namespace vorn::fortran
