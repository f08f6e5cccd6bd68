// The special values, poles and limits of the gamma functions, which are alike in all formats.
#pragma once

#include "fp/flags.h"
#include "fp/modes.h"
#include "frame/report.h"
#include "special/gamma/poles.h"

namespace vorn::special::gamma {

// False for an infinity, a NaN, and an 80-bit unnormal, which the x87 takes for a NaN.
template <class T>
VORN_INLINE bool is_number(const T& x) {
  return fp::is_normal(x) || fp::biased_exponent(x) == 0;
}

template <class T>
VORN_INLINE bool is_pole(const T& x) {
  return fp::is_zero(x) || (fp::sign_bit(x) && is_integer(x));
}

// ln|Gamma(x)| and the sign of Gamma(x). `ordinary` gets the arguments whose result is finite and
// not 0, of which `largest` is the last.
template <auto largest, auto ordinary, class T>
VORN_INLINE T screened_lgamma(const T& x, int* sign) {
  *sign = 1;
  if (!is_number(x)) [[unlikely]] {
    if (fp::Extended<T> && !fp::is_infinite(x)) *sign = 0;
    return x * x;
  }
  if (is_pole(x)) [[unlikely]] {
    if (fp::is_zero(x) && fp::sign_bit(x)) *sign = -1;
    return report(Error::lgamma_pole, fp::pole<T>(), x);
  }

  if (fp::sign_bit(x)) {
    *sign = gamma_is_negative(x) ? -1 : 1;
  } else {
    if (fp::bits(x) > fp::bits(largest)) [[unlikely]]
      return report(Error::lgamma_overflow, fp::overflow<T>(), x);
    if (fp::bits(x) == fp::bits(T{1}) || fp::bits(x) == fp::bits(T{2})) [[unlikely]]
      return 0;
  }
  return ordinary(x);
}

// The same under the 64-bit precision control that `ordinary` needs, for a float or a double; the
// long double form takes its argument by reference.
template <auto largest, auto ordinary, fp::Sse T>
T lgamma_in_extended(T x, int* sign) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(lgamma_in_extended<largest, ordinary, T>, x, sign);
  return screened_lgamma<largest, ordinary>(x, sign);
}

template <class T>
struct TgammaLimits {
  T tiny;       // up to this magnitude, 1/x overflows
  T largest;    // the last argument whose result is finite
  T vanishing;  // for a negative argument beyond this magnitude, the result is far below any number
};

// Gamma(x). `ordinary` gets the arguments within the limits that are no poles.
template <const auto& limits, auto ordinary, class T>
VORN_INLINE T screened_tgamma(const T& x) {
  const bool negative = fp::sign_bit(x);
  if (!is_number(x)) [[unlikely]] {
    if (negative && fp::is_infinite(x)) return report(Error::tgamma_pole, fp::invalid<T>(), x);
    return fp::times_one(x);
  }
  if (is_pole(x)) [[unlikely]]
    return report(Error::tgamma_pole, fp::is_zero(x) ? fp::pole<T>(negative) : fp::invalid<T>(), x);

  const auto magnitude = fp::magnitude_bits(x);
  if (magnitude <= fp::bits(limits.tiny)) [[unlikely]]
    return report(Error::tgamma_overflow, fp::overflow<T>(negative), x);
  if (magnitude > fp::bits(limits.largest)) [[unlikely]] {
    if (!negative) return report(Error::tgamma_overflow, fp::overflow<T>(), x);
    if (magnitude > fp::bits(limits.vanishing)) return fp::underflow<T>(gamma_is_negative(x));
  }
  return ordinary(x);
}

}  // namespace vorn::special::gamma
