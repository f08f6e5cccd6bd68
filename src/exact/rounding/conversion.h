// What the conversions to 64-bit integers share.
#pragma once

#include "exact/rounding/binary_point.h"
#include "frame/report.h"

namespace vorn::exact {

// The processor's answer for a value that does not fit, and also -2^63, which does.
inline constexpr int64_t indefinite = INT64_MIN;

VORN_INLINE uint64_t largest_magnitude(bool negative) { return uint64_t{INT64_MAX} + negative; }

VORN_INLINE int64_t with_sign(bool negative, uint64_t magnitude) {
  const uint64_t mask = -uint64_t{negative};
  return static_cast<int64_t>((magnitude ^ mask) - mask);
}

// For an x that has no 64-bit integer. The reporter never replaces the result of these errors.
template <class T>
VORN_RARE int64_t fail_conversion(T x, Error error, int64_t result = indefinite) {
  fp::raise_invalid();
  if (!fp::is_nan(x)) report(error, x, x);
  return result;
}

// x converted to a 64-bit integer in the caller's direction, or to nearest, and whether it fitted,
// as the invalid flag tells. The flag is lowered for the conversion and raised again after it where
// the caller had raised it; the direction on return is the caller's.
struct Converted {
  int64_t value;
  bool fitted;
};

template <fp::Sse T>
VORN_INLINE Converted convert_watching_invalid(T x, bool to_nearest) {
  const uint32_t caller = fp::mxcsr::read();
  const uint32_t changed =
      caller & (fp::flag::invalid | (to_nearest ? fp::mxcsr::rounding_field : 0));
  if (changed != 0) [[unlikely]]  // a write costs far more than a read
    fp::mxcsr::write(caller ^ changed);
  const int64_t value = fp::convert_rounding<int64_t>(x);
  const uint32_t after = fp::mxcsr::read();
  if (changed != 0) [[unlikely]]
    fp::mxcsr::write(after | changed);
  return {value, (after & fp::flag::invalid) == 0};
}

// The conversion raised invalid: x is a NaN, an infinity or out of range.
template <fp::Sse T>
VORN_RARE int64_t failed_conversion(T x, Error error, int64_t result) {
  if (!fp::is_nan(x)) report(error, x, x);
  return result;
}

// A float or double with |x| >= 2^63, or a NaN.
template <fp::Sse T>
VORN_INLINE int64_t convert_huge(T x, Error error) {
  return fp::bits(x) == fp::bits(T{-0x1p63}) ? INT64_MIN : fail_conversion(x, error);
}

}  // namespace vorn::exact
