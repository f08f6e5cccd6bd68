// e^x - 1. Near 0 it is a polynomial. Elsewhere e^x is computed in double, with 64 or 256 steps to
// the octave, and has enough bits to spare for those that cancel.
#include <vorn/exp_log.h>

#include "explog/exp/range.h"
#include "explog/exp/reductionf.h"
#include "explog/slivers.h"
#include "frame/report.h"

namespace vorn::explog {
namespace {

// With 64 steps.

VORN_INLINE float expm1f_by_64ths(float x) {
  return static_cast<float>(power_by_64ths(base_e_by_64ths, x) - 1);
}

// |x| < 1/8
VORN_INLINE float expm1f_by_fit(float x) {
  if (fp::magnitude_below<0x1p-27f>(x)) return raised(x);

  // (e^x - 1 - x) / x^2
  constexpr double c[] = {0x1.0000000016df6p-1, 0x1.5555555579a3ap-3,  0x1.5555527a9b288p-5,
                          0x1.11110eb5ecfe9p-7, 0x1.6c4459843cb2cp-10, 0x1.a04e1d2809cf8p-13};
  const double x2 = x * x;  // rounded to float
  const double even = fp::horner_strided<0, 2>(x2, c) * x2;
  const double odd = fp::horner_strided<1, 2>(x2, c) * x2 * x;
  return static_cast<float>((odd + even) + x);
}

VORN_RARE float expm1f_rare(float x) {
  constexpr float overflow_limit = 0x1.62e43p6f;  // ln 2^128
  if (fp::is_nan(x)) return x + x;
  if (fp::is_infinite(x)) return fp::sign_bit(x) ? -1 : x;
  if (fp::sign_bit(x)) return all_but_minus_one<float>();
  if (fp::magnitude_below<overflow_limit>(x)) return expm1f_by_64ths(x);
  return report(Error::expm1_overflow, fp::overflow<float>(), x);
}

// With 256 steps.

constexpr float series_end = 0x1.6a09e6p-3f;  // sqrt(2) / 8

// x + x^2/2 + x^3/6 + x^4/24 for 2^-25 <= |x| < 2^-8, in double to nearest, narrowed once in the
// caller's direction. The float series, rounded in that direction, can carry the value past a
// power of two that it lies just inside, as at x = 2^-k - 2^-2k-1, where it is 2^-k - 2^-3k/3:
// the double errs by less than 2^-52 of it, the terms left out lie below 2^-38 of the last one,
// and 2^-2k/3 is at least 2^-50.
VORN_INLINE double series_in_double(double x) {
  return x + x * x * fp::horner(x, 0.5, 0x1.5555555555555p-3, 0x1.5555555555555p-5);
}

VORN_RARE float expm1f_directed_series(float x) {
  return static_cast<float>(fp::in_nearest<series_in_double>(static_cast<double>(x)));
}

// |x| < series_end
VORN_INLINE float expm1f_by_series(float x) {
  if (!fp::magnitude_below<0x1p-8f>(x)) {
    constexpr double low[] = {0.5, 0x1.5555555555555p-3, 0x1.5555555555555p-5};
    constexpr double high[] = {0x1.1111111111111p-7, 0x1.6c34034034035p-10, 0x1.a01a01a01a01ap-13};
    const double wide = x;
    const double x2 = wide * wide;
    const double x5 = x2 * (wide * x2);
    return static_cast<float>((wide + x2 * fp::horner(wide, low)) + x5 * fp::horner(wide, high));
  }
  if (!fp::magnitude_below<0x1p-25f>(x)) {
    if (fp::is_directed()) [[unlikely]]
      return expm1f_directed_series(x);
    return x + (x * 0x1.555556p-3f + 0.5f) * (x * x);
  }
  if (!fp::is_subnormal(x)) return raised(x);
  return report(Error::expm1_underflow, raised(x), x);
}

VORN_RARE float expm1f_by_256ths_rare(float x) {
  if (fp::is_nan(x)) return x + x;
  if (fp::is_infinite(x)) return fp::sign_bit(x) ? -1 : x;
  if (fp::sign_bit(x)) return all_but_minus_one<float>();
  if (x >= 128) return report(Error::expm1_overflow, fp::overflow<float>(), x);
  const auto y = static_cast<float>(power_by_256ths(base_e_256ths, x));
  return fp::at_overflow(y) ? report(Error::expm1_overflow, y, x) : y;
}

}  // namespace

VORN_EXPORT float __libm_expm1f_ex(float x) {
  if (fp::magnitude_in<0.125f, expf_normal_end>(x)) [[likely]]
    return expm1f_by_64ths(x);
  return fp::magnitude_below<1.0f>(x) ? expm1f_by_fit(x) : expm1f_rare(x);
}
VORN_ALIAS(__bwr_expm1f, __libm_expm1f_ex);

VORN_EXPORT float __libm_expm1f_e7(float x) {
  if (fp::magnitude_in<series_end, expf_normal_end>(x)) [[likely]]
    return static_cast<float>(power_by_256ths(base_e_256ths, x) - 1);
  return fp::magnitude_below<1.0f>(x) ? expm1f_by_series(x) : expm1f_by_256ths_rare(x);
}

}  // namespace vorn::explog
