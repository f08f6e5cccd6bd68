// z^n for complex z and integer n. With A = re^2, B = im^2 and C = re im, the powers up to the
// fifth have closed forms; the others come by binary powering, in three families:
//
//   __powc8i4 to __powc32i8  the reciprocal first (Smith's), powering in a wider format
//   f_powc8i8 to f_powc32i8  powering in the base's format, the reciprocal of the power last
//   pow_zi_val and its kin   powering in double, the reciprocal of the power last
//
// A reciprocal taken last fails where the power leaves the range though its reciprocal does not;
// there the reciprocal of z is raised instead, and the flags of the failed power are taken back.
#include <vorn/fortran.h>

#include "complex/kernels.h"
#include "fortran/integers.h"

namespace vorn::fortran {
namespace {

template <class T>
VORN_INLINE T mul(T a, T b) {
  if constexpr (std::same_as<T, Quad>)
    return complex::quad::mul(a, b);
  else
    return a * b;
}
template <class T>
VORN_INLINE T add(T a, T b) {
  if constexpr (std::same_as<T, Quad>)
    return complex::quad::add(a, b);
  else
    return a + b;
}
template <class T>
VORN_INLINE T sub(T a, T b) {
  if constexpr (std::same_as<T, Quad>)
    return complex::quad::sub(a, b);
  else
    return a - b;
}
template <class T>
VORN_INLINE T div(T a, T b) {
  if constexpr (std::same_as<T, Quad>)
    return complex::quad::div(a, b);
  else
    return a / b;
}

template <class T>
struct Parts {
  T re;
  T im;
};

template <class T>
VORN_INLINE Parts<T> product(Parts<T> y, Parts<T> z) {
  return {sub(mul(y.re, z.re), mul(y.im, z.im)), add(mul(y.re, z.im), mul(y.im, z.re))};
}

template <class T>
VORN_INLINE Parts<T> square(Parts<T> z) {
  return {sub(mul(z.re, z.re), mul(z.im, z.im)), mul(z.im, mul(z.re, T{2}))};
}

// In float the imaginary part 2 re im is exact in double, and rounded once: 2 re cannot overflow.
template <>
VORN_INLINE Parts<float> square(Parts<float> z) {
  const double twice_re = static_cast<double>(z.re) * 2;
  return {z.re * z.re - z.im * z.im, static_cast<float>(twice_re * z.im)};
}

// 1/w by Smith's method, which neither overflows nor underflows before the end.
template <class T>
VORN_INLINE Parts<T> reciprocal(Parts<T> w, bool real_larger) {
  if (real_larger) {
    const T t = div(w.im, w.re);
    const T d = add(w.re, mul(w.im, t));
    return {div(T{1}, d), fp::negate_if(true, div(t, d))};
  }
  const T t = div(w.re, w.im);
  const T d = add(w.im, mul(w.re, t));
  return {div(t, d), fp::negate_if(true, div(T{1}, d))};
}

// False with a NaN, which the comparison, being quiet, does not flag.
template <class T>
VORN_INLINE bool real_part_larger(Parts<T> w) {
  return __builtin_isgreaterequal(fp::abs(w.re), fp::abs(w.im));
}
VORN_INLINE bool real_part_larger(Parts<Quad> w) {
  return !fp::is_nan(w.re) && !fp::is_nan(w.im) &&
         fp::magnitude_bits(w.re) >= fp::magnitude_bits(w.im);
}

// From 1 + 0i: a first product with an infinite part can give a NaN one.
template <class T, class Unsigned>
VORN_INLINE Parts<T> power_from_one(Parts<T> z, Unsigned m) {
  Parts<T> y = {T{1}, T{0}};
  for (;;) {
    if (m & 1) y = product(y, z);
    m >>= 1;
    if (m == 0) return y;
    z = square(z);
  }
}

// From the lowest set bit of m, which is not zero.
template <class T, class Unsigned>
VORN_INLINE Parts<T> power_from_lowest_bit(Parts<T> z, Unsigned m) {
  while ((m & 1) == 0) {
    z = square(z);
    m >>= 1;
  }
  Parts<T> y = z;
  for (;;) {
    m >>= 1;
    if (m == 0) return y;
    z = square(z);
    if (m & 1) y = product(y, z);
  }
}

// The closed forms for n from 0 to 5, with A, B and C in the base's format and the rest in `Wide`.
// Only the chosen one runs, so that no other raises a flag.
template <class Wide, class T>
VORN_INLINE Parts<Wide> closed_form(Parts<T> z, unsigned n) {
  const Wide re = z.re;
  const Wide im = z.im;
  if (n == 0) return {Wide{1}, Wide{0}};
  if (n == 1) return {re, im};
  const Wide a = mul(z.re, z.re);
  const Wide b = mul(z.im, z.im);
  switch (n) {
    case 2: {
      const Wide c = mul(z.re, z.im);
      return {sub(a, b), mul(Wide{2}, c)};
    }
    case 3:
      return {mul(re, sub(a, mul(Wide{3}, b))), mul(im, sub(mul(Wide{3}, a), b))};
    case 4: {
      const Wide c = mul(z.re, z.im);
      const Wide difference = sub(a, b);
      return {add(sub(mul(a, a), mul(mul(Wide{6}, b), a)), mul(b, b)),
              mul(mul(Wide{4}, c), difference)};
    }
    default:
      return {mul(re, sub(mul(a, a), mul(mul(Wide{5}, b), sub(mul(Wide{2}, a), b)))),
              mul(im, sub(mul(b, b), mul(mul(Wide{5}, a), sub(mul(Wide{2}, b), a))))};
  }
}

template <class To, class From>
VORN_INLINE Parts<To> narrowed(Parts<From> z) {
  return {static_cast<To>(z.re), static_cast<To>(z.im)};
}

// The by-value family, after its real path and closed forms: the reciprocal of z first, then the
// powering in `Working`.
template <class Working, class T, class Int>
VORN_INLINE Parts<Working> power_of_reciprocal_first(Parts<T> z, Int n) {
  Parts<Working> base = {z.re, z.im};
  if (n < 0) base = reciprocal(base, real_part_larger(z));
  return power_from_one(base, magnitude_of(n));
}

// Each part rounded to double before the powering's result leaves the x87 registers: an 80-bit
// value through memory stalls the load that reads it back.
template <class Int>
VORN_INLINE Parts<double> extended_power(Parts<double> z, Int n) {
  return narrowed<double>(power_of_reciprocal_first<long double>(z, n));
}

template <class T, class Int, auto real_power>
VORN_INLINE Parts<T> power_by_value(Parts<T> z, Int n) {
  if (fp::is_zero(z.im)) return {real_power(z.re, n), n == 1 ? z.im : T{0}};
  using Wide = std::conditional_t<std::same_as<T, float>, double, T>;
  if (static_cast<std::make_unsigned_t<Int>>(n) <= 5)
    return narrowed<T>(closed_form<Wide>(z, static_cast<unsigned>(n)));
  if constexpr (std::same_as<T, double>)
    return fp::run_in<fp::Mode::extended, extended_power<Int>>(z, n);
  else
    return narrowed<T>(power_of_reciprocal_first<Wide>(z, n));
}

template <class T>
VORN_INLINE bool is_finite(Parts<T> z) {
  return fp::is_finite(z.re) && fp::is_finite(z.im);
}

template <class T>
VORN_INLINE Parts<T> pinned(Parts<T> z) {
  return {fp::opaque(z.re), fp::opaque(z.im)};
}

// z^-m, as 1/z^m; but where z^m leaves the range and z does not, as (1/z)^m, with the flags of the
// first attempt taken back.
template <class T, class Unsigned>
VORN_INLINE Parts<T> negative_power(Parts<T> z, Unsigned m,
                                    Parts<T> (*power_of)(Parts<T>, Unsigned),
                                    Parts<T> (*reciprocal_of)(Parts<T>)) {
  const fp::RaisedFlags earlier = fp::raised_flags();
  const Parts<T> power = power_of(pinned(z), m);
  if (is_finite(power) || !is_finite(z)) return reciprocal_of(power);
  fp::lower_flags_since(earlier);
  return power_of(reciprocal_of(pinned(z)), m);
}

// The pointer family and pow_zi_val: the reciprocal of the power last, unless the power leaves
// the range, where the reciprocal of z is raised.
template <class T, class Unsigned>
VORN_INLINE Parts<T> power_then_reciprocal(Parts<T> z, Unsigned m, bool negative,
                                           Parts<T> (*reciprocal_of)(Parts<T>)) {
  if (!negative) return power_from_lowest_bit(z, m);
  return negative_power<T, Unsigned>(z, m, power_from_lowest_bit<T, Unsigned>, reciprocal_of);
}

// 1/w in x87 arithmetic, each part rounded to double once.
VORN_INLINE Parts<double> reciprocal_in_extended(Parts<double> w) {
  const Parts<long double> wide = {w.re, w.im};
  return narrowed<double>(reciprocal(wide, real_part_larger(w)));
}

// 1/w = conj(w) / |w|^2, with |w|^2 in float: scaled by a power of two where it would leave the
// normal range.
Parts<float> reciprocal_in_float(Parts<float> w) {
  const float larger =
      __builtin_isless(fp::abs(w.re), fp::abs(w.im)) ? fp::abs(w.im) : fp::abs(w.re);
  float scale = 1;
  if (__builtin_isgreater(larger, 0x1p60f) || (__builtin_isless(larger, 0x1p-60f) && larger != 0))
    scale = fp::pow2<float>(-fp::exponent(larger));
  const float re = w.re * scale;
  const float im = w.im * scale;
  const double d = static_cast<double>(re * re + im * im);
  return {static_cast<float>(re / d * scale), static_cast<float>(-(im / d * scale))};
}

// The same in binary128.
Parts<Quad> reciprocal_in_quad(Parts<Quad> w) {
  const Quad larger = real_part_larger(w) ? fp::abs(w.re) : fp::abs(w.im);
  Quad scale = 1;
  if (fp::is_normal(larger) && (fp::exponent(larger) > 4000 || fp::exponent(larger) < -4000))
    scale = fp::pow2<Quad>(-fp::exponent(larger));
  const Quad re = mul(w.re, scale);
  const Quad im = mul(w.im, scale);
  const Quad r = mul(div(Quad{1}, add(mul(re, re), mul(im, im))), scale);
  return {mul(re, r), fp::negate_if(true, mul(im, r))};
}

// Raises division by zero where a part is a signalling NaN, before 1 + 0i.
template <class T>
VORN_INLINE void flag_signalling(Parts<T> z) {
  if (fp::is_signalling(z.re) || fp::is_signalling(z.im)) fp::raise_divide_by_zero();
}

template <class Z>
VORN_INLINE auto parts_of(Z z) {
  return Parts<std::remove_cvref_t<decltype(__real__ z)>>{__real__ z, __imag__ z};
}
template <class T>
VORN_INLINE Complex<T> complex_of(Parts<T> z) {
  return Complex<T>{z.re, z.im};
}

// The pointer family: 1 + 0i for n = 0, the screened real power on the real axis, and otherwise the
// reciprocal of the power.
template <auto real_power, auto reciprocal_of, class T>
VORN_INLINE Parts<T> pointer_family_power(Parts<T> z, int64_t n) {
  if (n == 0) {
    flag_signalling(z);
    return {T{1}, T{0}};
  }
  if (fp::is_zero(z.im)) return {real_power(z.re, n), T{0}};
  return power_then_reciprocal(z, magnitude_of(n), n < 0, reciprocal_of);
}

VORN_INLINE Quad quad_power_reciprocal_last(Quad x, int64_t n) {
  Quad power;
  __libm_f_powr16i8(&power, &x, n);
  return power;
}

// Off the real axis, z^1 is z + 0 in binary128: a signalling part raises invalid.
template <class Int, auto real_power>
VORN_INLINE Complex<Quad> quad_power_by_value(Complex<Quad> z, Int n) {
  const Parts<Quad> base = parts_of(z);
  if (n == 1 && !fp::is_zero(base.im))
    return Complex<Quad>{add(base.re, Quad{0}), add(base.im, Quad{0})};
  return complex_of(power_by_value<Quad, Int, real_power>(base, n));
}

}  // namespace

VORN_EXPORT Complex<float> __powc8i4(Complex<float> z, int32_t n) {
  return complex_of(power_by_value<float, int32_t, __powr4i4>(parts_of(z), n));
}
VORN_EXPORT Complex<float> __powc8i8(Complex<float> z, int64_t n) {
  return complex_of(power_by_value<float, int64_t, __powr4i8>(parts_of(z), n));
}
VORN_EXPORT Complex<double> __powc16i4(Complex<double> z, int32_t n) {
  return complex_of(power_by_value<double, int32_t, __powr8i4>(parts_of(z), n));
}
VORN_EXPORT Complex<double> __powc16i8(Complex<double> z, int64_t n) {
  return complex_of(power_by_value<double, int64_t, __powr8i8>(parts_of(z), n));
}
VORN_EXPORT Complex<Quad> __powc32i4(Complex<Quad> z, int32_t n) {
  return quad_power_by_value<int32_t, __powr16i4>(z, n);
}
VORN_EXPORT Complex<Quad> __powc32i8(Complex<Quad> z, int64_t n) {
  return quad_power_by_value<int64_t, __powr16i8>(z, n);
}

VORN_EXPORT void __libm_f_powc8i8(Complex<float>* result, const Complex<float>* z, int64_t n) {
  *result =
      complex_of(pointer_family_power<__libm_f_powr4i8, reciprocal_in_float>(parts_of(*z), n));
}
VORN_ALIAS(f_powc8i8, __libm_f_powc8i8);

VORN_EXPORT void __libm_f_powc16i8(Complex<double>* result, const Complex<double>* z, int64_t n) {
  *result =
      complex_of(pointer_family_power<__libm_f_powr8i8, reciprocal_in_extended>(parts_of(*z), n));
}
VORN_ALIAS(f_powc16i8, __libm_f_powc16i8);

VORN_EXPORT void __libm_f_powc32i8(Complex<Quad>* result, const Complex<Quad>* z, int64_t n) {
  *result = complex_of(
      pointer_family_power<quad_power_reciprocal_last, reciprocal_in_quad>(parts_of(*z), n));
}
VORN_ALIAS(f_powc32i8, __libm_f_powc32i8);

VORN_EXPORT Complex<double> __libm_pow_zi_val(Complex<double> z_value, int32_t n) {
  const Parts<double> z = parts_of(z_value);
  if (static_cast<uint32_t>(n) <= 5) return complex_of(closed_form<double>(z, n));
  const uint32_t m = magnitude_of(n);
  if (n > 0) return complex_of(power_from_one(z, m));
  return complex_of(negative_power<double, uint32_t>(z, m, power_from_one<double, uint32_t>,
                                                     reciprocal_in_extended));
}
VORN_ALIAS(pow_zi_val, __libm_pow_zi_val);

VORN_EXPORT Complex<float> __libm_pow_ci_val(Complex<float> z, int32_t n) {
  const Complex<double> power = __libm_pow_zi_val(Complex<double>{__real__ z, __imag__ z}, n);
  return Complex<float>{static_cast<float>(__real__ power), static_cast<float>(__imag__ power)};
}
VORN_ALIAS(pow_ci_val, __libm_pow_ci_val);

VORN_EXPORT Complex<float> __libm_pow_ci(const Complex<float>* z, const int32_t* n) {
  return __libm_pow_ci_val(*z, *n);
}
VORN_ALIAS(pow_ci, __libm_pow_ci);

VORN_EXPORT void __libm_f_powci(Complex<float>* result, const Complex<float>* z, int32_t n) {
  *result = __libm_pow_ci_val(*z, n);
}
VORN_ALIAS(f_powci, __libm_f_powci);

VORN_EXPORT void __libm_f_powzi(Complex<double>* result, const Complex<double>* z, int32_t n) {
  *result = __libm_pow_zi_val(*z, n);
}
VORN_ALIAS(f_powzi, __libm_f_powzi);

}  // namespace vorn::fortran
