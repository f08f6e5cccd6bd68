// How the exact operations treat their operands.
//
// The variants of an operation agree on ordinary values. They differ in whether a signalling NaN
// goes through arithmetic, and in whether a subnormal meets denormals-are-zero.
#pragma once

#include "fp/fp.h"

namespace vorn::exact {

// What becomes of a NaN that is handed back.
enum class Nans : uint8_t { kept, quieted };

// Under denormals-are-zero, only a comparison takes a subnormal for zero.
enum class ZeroTest : uint8_t { bits, comparison };

template <ZeroTest test, class T>
VORN_INLINE bool is_zero(const T& x) {
  if constexpr (test == ZeroTest::bits)
    return fp::is_zero(x);
  else
    return x == 0;
}

// Whether x is an 80-bit operand that the x87 rejects (fp::is_invalid_operand); never for SSE
// formats.
template <class T>
VORN_INLINE bool is_rejected(const T& x) {
  if constexpr (fp::Extended<T>)
    return fp::is_invalid_operand(x);
  else
    return false;
}

// The same for an x whose exponent field is known not to be zero, on the stored leading bit alone.
template <class T>
VORN_INLINE bool lacks_leading_bit(const T& x) {
  if constexpr (fp::Extended<T>)
    return static_cast<int64_t>(fp::bits(x)) >= 0;  // the leading bit tops the significand
  else
    return false;
}

// x, or the default NaN with invalid in place of an 80-bit operand that the x87 rejects.
template <class T>
VORN_INLINE T screened(const T& x) {
  if constexpr (fp::Extended<T>)
    return fp::screened_operand(x);
  else
    return x;
}

// Runs an inline body so that its results keep every bit of T, whatever the x87 precision control.
template <auto body, class T, class... Rest>
VORN_INLINE auto at_full_precision(T x, Rest... rest) {
  if constexpr (fp::Extended<T>)
    return fp::run_in<fp::Mode::extended, body>(x, rest...);
  else
    return body(x, rest...);
}

template <class T>
VORN_INLINE T sum(T a, T b) {
  return a + b;
}

template <class T>
VORN_INLINE T product(T a, T b) {
  return a * b;
}

template <class T>
VORN_INLINE T ratio(T a, T b) {
  return a / b;
}

// x as a result that needs no work: it may be a NaN, an infinity or a number of any precision.
template <Nans nans, class T>
VORN_INLINE T pass_on(const T& x) {
  if constexpr (nans == Nans::quieted)
    return at_full_precision<fp::times_one<T>>(x);
  else
    return x;
}

// Whether either is a NaN, by a comparison: a signalling one raises invalid.
template <class T>
VORN_INLINE bool unordered(T a, T b) {
  return __builtin_isunordered(a, b);
}

// a + b where either is a NaN. SSE keeps the payload of its first operand, which the compiler would
// feel free to swap; the x87 keeps the larger.
template <class T>
VORN_INLINE T combine_nans(T a, T b) {
  if constexpr (fp::Extended<T>) {
    return fp::opaque(a) + fp::opaque(b);
  } else {
    fp::evaluate(a + b);
    return fp::times_one(fp::is_nan(a) ? a : b);
  }
}

// A constant such as 0 or 1 with the sign of x, without a branch on the x87 too.
template <class T>
VORN_INLINE T signed_as(const T& x, float magnitude) {
  if constexpr (fp::Extended<T>)
    return fp::negate_if(fp::sign_bit(x), magnitude);
  else
    return fp::copy_sign<T>(magnitude, x);
}

}  // namespace vorn::exact
