// How a function reports an error: it computes the IEEE result, with its flags, and returns
//
//   report(Error::exp_overflow, result, x)
//
// The format of the values selects the code. The reporter may replace the result.
#pragma once

#include <vorn/errors.h>

#include "fp/bits.h"

namespace vorn {

enum class Error : uint8_t {
#define VORN_ERROR(error, ...) error,
#include "frame/errors.def"
#undef VORN_ERROR
};

// The number that names a function, its format and an error.
using libm_error_code = int;

namespace frame {

enum Precision : uint8_t { single_precision, double_precision, extended_precision, quad_precision };
inline constexpr int precision_count = 4;

template <class T>
inline constexpr Precision precision_of = std::same_as<T, float>    ? single_precision
                                          : std::same_as<T, double> ? double_precision
                                          : fp::Extended<T>         ? extended_precision
                                                                    : quad_precision;

inline constexpr int16_t none = -1;

inline constexpr int16_t error_codes[][precision_count] = {
#define VORN_ERROR(error, function, f, d, l, q, policy) {f, d, l, q},
#include "frame/errors.def"
#undef VORN_ERROR
};

}  // namespace frame

// The errors of a function whose result can leave the format's range at either end.
struct RangeErrors {
  Error overflow;
  Error underflow;
};

template <class T>
VORN_INLINE constexpr libm_error_code code_of(Error error) {
  return frame::error_codes[static_cast<int>(error)][frame::precision_of<T>];
}

template <class T>
VORN_RARE T report(libm_error_code code, T result, T first, T second) {
  __libm_error_support(&first, &second, &result, code);
  return result;
}

template <class T>
VORN_INLINE T report(Error error, T result, T first, T second) {
  return report(code_of<T>(error), result, first, second);
}

template <class T>
VORN_INLINE T report(Error error, T result, T argument) {
  return report(error, result, argument, argument);
}

}  // namespace vorn
