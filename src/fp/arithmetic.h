// Single operations that the language has no operator for, and rounding to integers.
#pragma once

#include "fp/bits.h"

namespace vorn::fp {

// a * b + c with one rounding. Only under VORN_AVX.
VORN_INLINE double fma(double a, double b, double c) { return __builtin_fma(a, b, c); }
VORN_INLINE float fma(float a, float b, float c) { return __builtin_fmaf(a, b, c); }

enum class MulAdd : uint8_t { separate, fused };

template <MulAdd mode, class T>
VORN_INLINE T mul_add(T a, std::type_identity_t<T> b, std::type_identity_t<T> c) {
  if constexpr (mode == MulAdd::fused)
    return fma(a, b, c);
  else
    return a * b + c;
}

// The processor's own square roots.
VORN_INLINE float sqrt(float x) { return __builtin_sqrtf(x); }
VORN_INLINE double sqrt(double x) { return __builtin_sqrt(x); }
VORN_INLINE long double sqrt(long double x) {
  asm("fsqrt" : "+t"(x));
  return x;
}

// Estimates of 1/x and 1/sqrt(x) with a relative error of at most 1.5 * 2^-12. Their bits differ
// between processors, so no __bwr_ entry may reach them.
VORN_INLINE float reciprocal_estimate(float x) {
  asm("rcpss %0, %0" : "+x"(x));
  return x;
}

VORN_INLINE float reciprocal_sqrt_estimate(float x) {
  asm("rsqrtss %0, %0" : "+x"(x));
  return x;
}

// The processor's conversions in the current rounding direction. A value out of range gives the
// most negative integer, with invalid.
template <std::signed_integral Integer = int32_t, class T>
VORN_INLINE Integer convert_rounding(T x) {
  Integer n;
  if constexpr (std::same_as<T, float>)
    asm volatile("cvtss2si %1, %0" : "=r"(n) : "x"(x));
  else if constexpr (std::same_as<T, double>)
    asm volatile("cvtsd2si %1, %0" : "=r"(n) : "x"(x));
  else if constexpr (sizeof(Integer) == 4)
    asm volatile("fistl %0" : "=m"(n) : "t"(x));
  else
    asm volatile("fistpll %0" : "=m"(n) : "t"(x) : "st");
  return n;
}

// x - n * y, for finite x and a finite non-zero y, by the x87's partial remainder repeated until
// the status word's C2 says that it is complete. The quotient n is x / y truncated, or rounded to
// nearest with ties to even. The result is exact under any precision and rounding control.
enum class Quotient : uint8_t { truncated, nearest };

template <Quotient quotient>
VORN_INLINE long double partial_remainder(long double x, long double y) {
  if constexpr (quotient == Quotient::truncated)
    asm("1: fprem; fnstsw %%ax; testw $0x400, %%ax; jnz 1b" : "+t"(x) : "u"(y) : "ax");
  else
    asm("1: fprem1; fnstsw %%ax; testw $0x400, %%ax; jnz 1b" : "+t"(x) : "u"(y) : "ax");
  return x;
}

// (high * 2^64 + low) divided by a divisor above high: the processor's one wide division.
struct WideQuotient {
  uint64_t quotient;
  uint64_t remainder;
};

VORN_INLINE WideQuotient divide_wide(uint64_t high, uint64_t low, uint64_t divisor) {
  uint64_t quotient, remainder;
  asm("divq %4" : "=a"(quotient), "=d"(remainder) : "0"(low), "1"(high), "rm"(divisor));
  return {quotient, remainder};
}

// 1.5 * 2^(digits - 1). A sum with it has 1 as its last place, and an integer in its low bits.
template <class T>
inline constexpr T shifter = T{1.5} * pow2<T>(Format<T>::fraction_bits);

// x rounded, in the current direction, to a multiple of 2^place; |x| < 2^(place + digits - 2).
template <int place, class T>
VORN_INLINE T round_to_place(T x) {
  constexpr T offset = shifter<T> * pow2<T>(place);
  return (x + offset) - offset;
}

// An integer in both its forms. `integer` holds the low 32 bits if `value` needs more.
template <class T>
struct Integral {
  T value;
  int32_t integer;
};

// The integer that a sum with shifter<T> holds. For long double, of magnitude below 2^31.
template <class T>
VORN_INLINE Integral<T> unshift(T shifted) {
  const T value = shifted - shifter<T>;
  if constexpr (Extended<T>)
    return {value, convert_rounding(value)};  // much cheaper than storing 80 bits
  else
    return {value, static_cast<int32_t>(bits(shifted) - bits(shifter<T>))};
}

// x rounded to an integer by the shifter, and so in the current direction (toward zero acts as
// downward); |x| < 2^(digits - 2).
template <class T>
VORN_INLINE Integral<T> round_by_shifter(T x) {
  return unshift(x + shifter<T>);
}

// The integer nearest to x in every rounding direction, for a table index that must not depend on
// it. When rounding to nearest it is round_by_shifter(x), ties included.
template <class T>
VORN_INLINE Integral<T> round_to_nearest(T x) {
  const T shifted = x + shifter<T>;
  const T excess = (shifted - shifter<T>)-x;
  if (abs(excess) > T{0.5}) [[unlikely]]
    return unshift(shifted - copy_sign(T{1}, excess));
  return unshift(shifted);
}

}  // namespace vorn::fp

namespace vorn {
using fp::mul_add, fp::MulAdd;
}  // namespace vorn
