// x^n for real x and integer n by binary powering, in four ways that differ in their working format
// and in where a negative n takes its reciprocal: first, from 1/x, with one rounding at the end
// (the __pow forms and pow_di_val), or last, after a screen of the special bases (f_powri,
// f_powr4i8, f_powr8i8 and f_powr16i8). A reciprocal taken last can underflow where the power
// overflows.
#include <vorn/fortran.h>
#include <vorn/power.h>

#include "complex/kernels.h"
#include "fortran/integers.h"

namespace vorn::fortran {
namespace {

using complex::quad::add;
using complex::quad::div;
using complex::quad::mul;

// Squares only while bits of the exponent remain, so no needless square overflows.
template <class Working, class Unsigned>
VORN_INLINE Working power_by_squaring(Working base, Unsigned m) {
  Working result = 1;
  for (;;) {
    if (m & 1) result = result * base;
    m >>= 1;
    if (m == 0) return result;
    base = base * base;
  }
}

template <class Working, class Real, class Int>
VORN_INLINE Working power_from_reciprocal(Real x, Int n) {
  if (n == 0) return 1;
  const Working base = x;
  return power_by_squaring(n < 0 ? 1 / base : base, magnitude_of(n));
}

// In x87 arithmetic with 64-bit significands, whatever the caller's precision.
template <class Int>
VORN_INLINE long double extended_power(long double x, Int n) {
  return fp::run_in<fp::Mode::extended, power_from_reciprocal<long double, long double, Int>>(x, n);
}

// The screened powers: the special bases first, then the powering with its reciprocal last.
template <class Real, class Int>
VORN_INLINE Real screened_special_or_power(Real x, Int n, bool* special) {
  *special = true;
  if (n == 0 || fp::bits(x) == fp::bits(Real{1})) return 1;
  if (fp::is_nan(x)) return x * x;
  const bool negative = negative_power(fp::sign_bit(x), n);
  if (fp::is_infinite(x)) return fp::negate_if(negative, n > 0 ? fp::infinity<Real> : Real{0});
  if (fp::is_zero(x)) {
    if (n > 0) return fp::negate_if(negative, Real{0});
    fp::raise_divide_by_zero();
    return fp::negate_if(negative, fp::infinity<Real>);
  }
  if (fp::bits(x) == fp::bits(Real{-1})) return negative ? -1 : 1;
  if (n == 1) return x;
  if (n == -1) return static_cast<Real>(1.0 / static_cast<double>(x));
  *special = false;
  return 0;
}

template <class Real, class Int>
VORN_INLINE Real power_reciprocal_last(Real x, Int n) {
  bool special;
  const Real screened = screened_special_or_power(x, n, &special);
  if (special) return screened;
  const double power = power_by_squaring(static_cast<double>(x), magnitude_of(n));
  return static_cast<Real>(n < 0 ? 1 / power : power);
}

// Where the exponent is below 2^31 - 1 and x is finite, the powering alone gives what the screen
// would.
VORN_INLINE bool takes_fast_path(float x, int64_t n) {
  return magnitude_of(n) < 0x7fff'ffff && fp::is_finite(x);
}

// Binary128, by the runtime's arithmetic.
constexpr Quad quad_one = 1;
constexpr Quad quad_zero = 0;

// From the lowest set bit of m, which is not zero.
VORN_INLINE Quad quad_power_by_squaring(Quad base, uint64_t m) {
  while ((m & 1) == 0) {
    base = mul(base, base);
    m >>= 1;
  }
  Quad result = base;
  for (;;) {
    m >>= 1;
    if (m == 0) return result;
    base = mul(base, base);
    if (m & 1) result = mul(result, base);
  }
}

template <class Int>
VORN_INLINE Quad quad_power_from_reciprocal(Quad x, Int n) {
  if (n == 0) {
    fp::evaluate(add(quad_zero, x));  // for the flags of a signalling or subnormal x
    return quad_one;
  }
  if (fp::bits(x) == fp::bits(quad_one)) return quad_one;
  const bool negative = negative_power(fp::sign_bit(x), n);
  if (fp::bits(x) == fp::bits(Quad{-1})) return negative ? Quad{-1} : quad_one;
  if (fp::is_zero(x)) {
    if (n > 0) return fp::negate_if(negative, quad_zero);
    fp::raise_divide_by_zero();
    return fp::negate_if(negative, fp::infinity<Quad>);
  }
  if (n == 1) return add(x, quad_zero);
  return quad_power_by_squaring(n < 0 ? div(quad_one, x) : x, magnitude_of(n));
}

}  // namespace

// Reciprocal first, in double: one rounding to float.
VORN_EXPORT float __powr4i4(float x, int32_t n) {
  return static_cast<float>(power_from_reciprocal<double>(x, n));
}
VORN_EXPORT float __powr4i8(float x, int64_t n) {
  return static_cast<float>(power_from_reciprocal<double>(x, n));
}

// Reciprocal first, in x87 arithmetic: one rounding to double, in the caller's direction.
// With n = 0 nothing is done with x, not even a conversion.
VORN_EXPORT double __powr8i4(double x, int32_t n) {
  return n == 0 ? 1 : static_cast<double>(extended_power(x, n));
}
VORN_EXPORT double __powr8i8(double x, int64_t n) {
  return n == 0 ? 1 : static_cast<double>(extended_power(x, n));
}

// With n = 0, x + 0 still raises what x itself would.
template <class Int>
VORN_INLINE long double extended_power_of_extended(long double x, Int n) {
  if (n == 0) fp::evaluate(fp::run_in<fp::Mode::extended, [](long double v) { return v + 0; }>(x));
  return extended_power(x, n);
}
VORN_EXPORT long double __powr10i4(long double x, int32_t n) {
  return extended_power_of_extended(x, n);
}
VORN_EXPORT long double __powr10i8(long double x, int64_t n) {
  return extended_power_of_extended(x, n);
}

VORN_EXPORT Quad __powr16i4(Quad x, int32_t n) { return quad_power_from_reciprocal(x, n); }
VORN_EXPORT Quad __powr16i8(Quad x, int64_t n) { return quad_power_from_reciprocal(x, n); }

// Reciprocal first, every product rounded to double.
VORN_EXPORT double __libm_pow_di_val(double x, int32_t n) {
  return power_from_reciprocal<double>(x, n);
}
VORN_ALIAS(pow_di_val, __libm_pow_di_val);
VORN_ALIAS(__libm_f_powdi, __libm_pow_di_val);
VORN_ALIAS(f_powdi, __libm_pow_di_val);

VORN_EXPORT float __libm_pow_ri_val(float x, int32_t n) {
  return static_cast<float>(__libm_pow_di_val(x, n));
}
VORN_ALIAS(pow_ri_val, __libm_pow_ri_val);

// Reciprocal last.
VORN_EXPORT float __libm_f_powri(float x, int32_t n) { return power_reciprocal_last(x, n); }
VORN_ALIAS(f_powri, __libm_f_powri);

VORN_EXPORT float __libm_f_powr4i8(float x, int64_t n) {
  if (takes_fast_path(x, n)) {
    const double power = power_by_squaring(static_cast<double>(x), magnitude_of(n));
    return static_cast<float>(n < 0 ? 1 / power : power);
  }
  return power_reciprocal_last(x, n);
}
VORN_ALIAS(f_powr4i8, __libm_f_powr4i8);

// Its fast path takes the reciprocal first.
VORN_EXPORT double __libm_f_powr8i8(double x, int64_t n) {
  if (magnitude_of(n) < 0x7fff'ffff && fp::is_finite(x)) return power_from_reciprocal<double>(x, n);
  return power_reciprocal_last(x, n);
}
VORN_ALIAS(f_powr8i8, __libm_f_powr8i8);

VORN_EXPORT void __libm_f_powr16i8(Quad* result, const Quad* x_pointer, int64_t n) {
  const Quad x = *x_pointer;
  Quad power;
  if (n == 0 || fp::bits(x) == fp::bits(quad_one)) {
    power = quad_one;
  } else if (fp::is_nan(x)) {
    if (fp::is_signalling(x)) fp::raise_invalid();
    power = mul(x, x);
  } else if (fp::is_infinite(x) || fp::is_zero(x)) {
    const bool negative = negative_power(fp::sign_bit(x), n);
    if (fp::is_zero(x) && n < 0) fp::raise_divide_by_zero();
    power = fp::negate_if(negative, fp::is_infinite(x) == (n > 0) ? fp::infinity<Quad> : quad_zero);
  } else if (fp::bits(x) == fp::bits(Quad{-1})) {
    power = negative_power(true, n) ? Quad{-1} : quad_one;
  } else if (n == 1) {
    power = x;
  } else if (n == -1) {
    power = div(quad_one, x);
  } else {
    power = quad_power_by_squaring(x, magnitude_of(n));
    if (n < 0) power = div(quad_one, power);
  }
  *result = power;
}
VORN_ALIAS(f_powr16i8, __libm_f_powr16i8);

// Real exponents: the library's own pow and powf.
VORN_EXPORT double __libm_f_powdd(double x, double y) { return __libm_pow(x, y); }
VORN_ALIAS(f_powdd, __libm_f_powdd);
VORN_EXPORT float __libm_f_powrr(float x, float y) { return __libm_powf(x, y); }
VORN_ALIAS(f_powrr, __libm_f_powrr);
VORN_EXPORT double __libm_pow_dd(const double* x, const double* y) { return __libm_pow(*x, *y); }
VORN_ALIAS(pow_dd, __libm_pow_dd);

}  // namespace vorn::fortran
