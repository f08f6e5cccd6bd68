// lrint and llrint: x rounded to a 64-bit integer in the current direction. They differ only in the
// name under which they report.
#include <vorn/exact.h>

#include "exact/rounding/conversion.h"

namespace vorn::exact {
namespace {

// The baseline converts first, and the invalid flag tells whether x fitted.
template <fp::Sse T>
VORN_INLINE int64_t to_integer_by_flag(T x, Error error) {
  const auto [value, fitted] = convert_watching_invalid(x, false);
  return fitted ? value : failed_conversion(x, error, value);
}

// Testing the range first leaves the caller's invalid flag alone, and MXCSR unread.
template <fp::Sse T>
VORN_INLINE int64_t to_integer(T x, Error error) {
  if (!fp::magnitude_below<0x1p63>(x)) [[unlikely]]
    return convert_huge(x, error);
  return fp::convert_rounding<int64_t>(x);
}

// From 2^62 on, the rounding direction can decide whether a long double fits.
[[gnu::noinline]] int64_t to_integer_near_limit(long double x, Error error) {
  if (!fp::magnitude_below<0x1p64>(x) || lacks_leading_bit(x))
    return fail_conversion(fp::screened_operand(x), error);
  const bool negative = fp::sign_bit(x);
  const FixedPoint parts = fixed_point(x);
  const uint64_t magnitude = parts.whole + rounds_outward(fp::x87::rounding(), negative, parts);
  if (magnitude > largest_magnitude(negative)) return fail_conversion(x, error);
  if (parts.fraction != 0) fp::raise_inexact();
  return with_sign(negative, magnitude);
}

VORN_INLINE int64_t to_integer(const long double& x, Error error) {
  if (!fp::magnitude_below<0x1p62>(x)) [[unlikely]]
    return to_integer_near_limit(x, error);
  return fp::convert_rounding<int64_t>(x);
}

}  // namespace

VORN_EXPORT long __libm_lrint_ex(double x) { return to_integer_by_flag(x, Error::lrint_overflow); }
VORN_ALIAS(__bwr_lrint, __libm_lrint_ex);
VORN_EXPORT long __libm_lrint_e7(double x) { return to_integer(x, Error::lrint_overflow); }

VORN_EXPORT long __libm_lrintf_ex(float x) { return to_integer_by_flag(x, Error::lrint_overflow); }
VORN_ALIAS(__bwr_lrintf, __libm_lrintf_ex);
VORN_EXPORT long __libm_lrintf_e7(float x) { return to_integer(x, Error::lrint_overflow); }

VORN_EXPORT long lrintl(long double x) { return to_integer(x, Error::lrint_overflow); }

VORN_EXPORT long long __libm_llrint_ex(double x) {
  return to_integer_by_flag(x, Error::llrint_overflow);
}
VORN_ALIAS(__bwr_llrint, __libm_llrint_ex);
VORN_EXPORT long long __libm_llrint_e7(double x) { return to_integer(x, Error::llrint_overflow); }

VORN_EXPORT long long __libm_llrintf_ex(float x) {
  return to_integer_by_flag(x, Error::llrint_overflow);
}
VORN_ALIAS(__bwr_llrintf, __libm_llrintf_ex);
VORN_EXPORT long long __libm_llrintf_e7(float x) { return to_integer(x, Error::llrint_overflow); }

VORN_EXPORT long long llrintl(long double x) { return to_integer(x, Error::llrint_overflow); }

}  // namespace vorn::exact
