// lround and llround: the nearest 64-bit integer, with ties away from zero, in every rounding
// direction. They differ in the name under which they report, and lroundl alone saturates.
#include <vorn/exact.h>

#include "exact/rounding/conversion.h"

namespace vorn::exact {
namespace {

// Converts to even, which raises inexact, and corrects a tie that went toward zero. The invalid
// flag tells whether x fitted.
template <fp::Sse T>
VORN_INLINE int64_t by_conversion(T x, Error error) {
  const auto [even, fitted] = convert_watching_invalid(x, true);
  if (!fitted) [[unlikely]]
    return failed_conversion(x, error, even);
  if (is_tie(x, static_cast<T>(even))) [[unlikely]]
    return even + with_sign(fp::sign_bit(x), 1);
  return even;
}

// For an x that fits. Raises no flag, but for an operand that the x87 rejects, which converts as
// the default NaN does.
template <class T>
VORN_INLINE int64_t add_half_bit(const T& x, Error error) {
  if (fp::magnitude_below<1>(x)) {
    if (is_rejected(x)) [[unlikely]]
      return fail_conversion(fp::invalid<T>(), error);
    return with_sign(fp::sign_bit(x), !fp::magnitude_below<0.5>(x));
  }
  if (lacks_leading_bit(x)) [[unlikely]]
    return fail_conversion(fp::invalid<T>(), error);
  const auto [whole, fraction] = fixed_point(x);
  return with_sign(fp::sign_bit(x), whole + (fraction >= FixedPoint::half));
}

template <class T>
VORN_INLINE int64_t by_half_bit(T x, Error error) {
  if (!fp::magnitude_below<0x1p63>(x)) [[unlikely]]
    return convert_huge(x, error);
  return add_half_bit(x, error);
}

VORN_INLINE bool fits(const long double& x) {
  if (fp::magnitude_below<0x1p62>(x)) [[likely]]
    return true;
  return fp::magnitude_bits(x) <= (fp::sign_bit(x) ? fp::bits(0x1p63L) : fp::bits(0x1p63L - 1));
}

// A long double out of range, or a NaN, where lroundl saturates by the sign. An operand that the
// x87 rejects converts as the default NaN does.
template <bool saturating>
VORN_RARE int64_t long_double_failed(const long double& x, Error error) {
  const long double y = fp::screened_operand(x);
  if (!saturating) return fail_conversion(y, error);
  return fail_conversion(y, error, fp::sign_bit(y) ? INT64_MIN : INT64_MAX);
}

}  // namespace

VORN_EXPORT long __libm_lround_ex(double x) { return by_conversion(x, Error::lround_overflow); }
VORN_ALIAS(__bwr_lround, __libm_lround_ex);
VORN_EXPORT long __libm_lround_e7(double x) { return by_half_bit(x, Error::lround_overflow); }

VORN_EXPORT long __libm_lroundf_ex(float x) { return by_conversion(x, Error::lround_overflow); }
VORN_ALIAS(__bwr_lroundf, __libm_lroundf_ex);
VORN_EXPORT long __libm_lroundf_e7(float x) { return by_half_bit(x, Error::lround_overflow); }

VORN_EXPORT long lroundl(long double x) {
  if (fits(x)) return add_half_bit(x, Error::lround_overflow);
  return long_double_failed<true>(x, Error::lround_overflow);
}

VORN_EXPORT long long __libm_llround_ex(double x) {
  return by_conversion(x, Error::llround_overflow);
}
VORN_ALIAS(__bwr_llround, __libm_llround_ex);
VORN_EXPORT long long __libm_llround_e7(double x) {
  return by_half_bit(x, Error::llround_overflow);
}

VORN_EXPORT long long __libm_llroundf_ex(float x) {
  return by_conversion(x, Error::llround_overflow);
}
VORN_ALIAS(__bwr_llroundf, __libm_llroundf_ex);
VORN_EXPORT long long __libm_llroundf_e7(float x) {
  return by_half_bit(x, Error::llround_overflow);
}

VORN_EXPORT long long llroundl(long double x) {
  if (fits(x)) return add_half_bit(x, Error::llround_overflow);
  return long_double_failed<false>(x, Error::llround_overflow);
}

}  // namespace vorn::exact
