// Exceptional results, computed so that the arithmetic itself raises the flags and the caller's
// rounding direction decides the value. T selects the unit: SSE, or the x87 for long double.
#pragma once

#include "fp/barrier.h"
#include "fp/bits.h"

namespace vorn::fp {

// Infinity or the largest finite value, with overflow and inexact.
template <class T = double>
VORN_INLINE T overflow(bool negative = false) {
  return opaque(negate_if(negative, max_finite<T>)) * max_finite<T>;
}

// Zero or the smallest subnormal, with underflow and inexact.
template <class T = double>
VORN_INLINE T underflow(bool negative = false) {
  return opaque(negate_if(negative, min_normal<T>)) * min_normal<T>;
}

// Infinity, with divide-by-zero.
template <class T = double>
VORN_INLINE T pole(bool negative = false) {
  return negate_if(negative, T{1}) / opaque(T{0});
}

// The processor's default NaN, whose sign bit is set, with invalid.
template <class T = double>
VORN_INLINE T invalid() {
  return opaque(T{0}) * infinity<T>;
}

// An operand that the x87 rejects (is_invalid_operand) as the default NaN, with invalid, so that a
// function goes on as it would with a quiet NaN in its place; any other x as it is.
VORN_INLINE long double screened_operand(const long double& x) {
  return is_invalid_operand(x) ? invalid<long double>() : x;
}

// A NaN made quiet, with invalid if it was signalling; any other value as it is, but for
// denormals-are-zero and flush-to-zero.
template <class T>
VORN_INLINE T times_one(T x) {
  return x * opaque(T{1});
}

// Whether a result lies where an overflow leaves it: an infinity, or the largest finite value that
// a directed rounding gives in its place. That value means an overflow only where no value of the
// function comes within a unit of it from below, as its caller knows.
template <class T>
VORN_INLINE bool at_overflow(T y) {
  return !magnitude_below<max_finite<T>>(y);
}

template <class T = double>
VORN_INLINE void raise_overflow() {
  evaluate(overflow<T>());
}

template <class T = double>
VORN_INLINE void raise_underflow() {
  evaluate(underflow<T>());
}

// Underflow where a result lies below the normal range: due for every such result that is inexact,
// even where its last rounding happened to be exact.
template <class T>
VORN_INLINE void raise_underflow_if_tiny(T result) {
  if (magnitude_below<min_normal<T>>(result)) raise_underflow<T>();
}

template <class T = double>
VORN_INLINE void raise_divide_by_zero() {
  evaluate(pole<T>());
}

template <class T = double>
VORN_INLINE void raise_invalid() {
  evaluate(invalid<T>());
}

template <class T = double>
VORN_INLINE void raise_inexact() {
  evaluate(opaque(T{1}) + T{0x1p-100});
}

// The denormal-operand flag, unless denormals are zero.
VORN_INLINE void raise_denormal() { evaluate(times_one(0x1p-1074)); }

}  // namespace vorn::fp
