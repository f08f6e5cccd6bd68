// Complex values, and the steps that complex functions of every format begin or end with.
//
// The types are the compiler's own, which alone are passed as C passes them. They are taken apart
// by `const auto& [x, y] = z` and built by `{x, y}`, which evaluates x first. Their operators would
// call the compiler's runtime.
#pragma once

#include <vorn/complex.h>

#include "fp/fp.h"

namespace vorn {

template <class T>
using Complex = std::conditional_t<
    std::same_as<T, float>, vorn_complex_float,
    std::conditional_t<
        std::same_as<T, double>, vorn_complex_double,
        std::conditional_t<fp::Extended<T>, vorn_complex_long_double, vorn_complex_quad>>>;

}  // namespace vorn

namespace vorn::complex {

// Of an exponential or a logarithm.
enum class Base : uint8_t { e, two, ten };

template <class T>
VORN_INLINE bool is_finite_nonzero(const T& x) {
  return fp::magnitude_bits(x) - 1 < fp::Format<T>::exponent_mask - 1;
}

// Whether x + iy lies off both axes and is finite: the case that no table of special values covers.
template <class T>
VORN_INLINE bool is_ordinary(const T& x, const T& y) {
  return is_finite_nonzero(x) && is_finite_nonzero(y);
}

template <class T>
VORN_INLINE T zero_signed_as(const T& x) {
  return fp::copy_sign(T{0}, x);
}

// The long double arc, hyperbolic and root functions, and the exponentials for the angle, classify
// a part by its significand: a finite part whose significand is zero under a non-zero exponent, a
// pseudo-zero, is the zero of its sign. Any other part that the x87 rejects
// (fp::is_invalid_operand: an unnormal, a pseudo-infinity or a pseudo-NaN) stands for a quiet NaN,
// with invalid, since the kernels would read its bits as a number.
VORN_INLINE bool is_pseudo_zero(const long double& t) {
  return fp::is_finite(t) && fp::fields(t).significand == 0 && !fp::is_zero(t);
}

VORN_INLINE long double screened_part(const long double& t) {
  if (!fp::is_invalid_operand(t)) [[likely]]
    return t;
  return is_pseudo_zero(t) ? zero_signed_as(t) : fp::screened_operand(t);
}

// Whether a long double part is finite, non-zero and taken as it is: normal, or subnormal.
VORN_INLINE bool is_plain_finite_nonzero(const long double& t) {
  if (fp::is_normal(t)) [[likely]]
    return true;
  return fp::is_subnormal(t);
}

// is_ordinary for long double parts: neither is screened.
VORN_INLINE bool is_plain_ordinary(const long double& x, const long double& y) {
  return is_plain_finite_nonzero(x) && is_plain_finite_nonzero(y);
}

// z with both parts screened as the x87 screens them, a pseudo-zero among them: for the logarithms
// and the power, which take a part for a zero only where both of its fields are zero.
VORN_INLINE Complex<long double> screened_as_operands(const Complex<long double>& z) {
  const auto& [x, y] = z;
  return Complex<long double>{fp::screened_operand(x), fp::screened_operand(y)};
}

template <class T>
VORN_INLINE T negate_unless_nan(const T& x) {
  return fp::negate_if(!fp::is_nan(x), x);
}

// +1 or -1 by the sign bit of t: a factor that gives a part a sign and leaves a NaN a NaN.
template <class T>
VORN_INLINE T sign_of(const T& t) {
  return fp::sign_bit(t) ? T{-1} : T{1};
}

// Runs a long double function with the x87 at 64-bit precision, whatever the caller has set.
template <auto function>
VORN_INLINE Complex<long double> in_extended(Complex<long double> z) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(in_extended<function>, z);
  return function(z);
}

// Quarter turns, which make a circular function of a hyperbolic one. They raise nothing.

// A float complex value lies in the low half of one register. Built part by part, it would go
// through memory, where loading it whole waits for both stores; its encoding stays in registers.
VORN_INLINE Complex<float> packed(float x, float y) {
  return __builtin_bit_cast(Complex<float>, uint64_t{fp::bits(y)} << 32 | fp::bits(x));
}

template <class Z>
VORN_INLINE auto parts_of(const Z& z) {
  const auto& [x, y] = z;
  return fp::Pair<std::remove_cvref_t<decltype(x)>>{x, y};
}

template <class Z, class T>
VORN_INLINE Z complex_of(const T& x, const T& y) {
  if constexpr (std::same_as<Z, Complex<float>>)
    return packed(x, y);
  else
    return Z{x, y};
}

template <class Z>
VORN_INLINE Z times_i(const Z& z) {
  const auto [x, y] = parts_of(z);
  return complex_of<Z>(negate_unless_nan(y), x);
}

template <class Z>
VORN_INLINE Z over_i(const Z& z) {
  const auto [x, y] = parts_of(z);
  return complex_of<Z>(y, negate_unless_nan(x));
}

// -i f(iz), for a hyperbolic f that stands for a circular function.
template <auto hyperbolic, class Z>
VORN_INLINE Z rotated(Z z) {
  return over_i(hyperbolic(times_i(z)));
}

// y + ix for z = x + iy, which is i conj z.
template <class Z>
VORN_INLINE Z swapped(const Z& z) {
  const auto [x, y] = parts_of(z);
  return complex_of<Z>(y, x);
}

// -i f(iz) for an odd hyperbolic f that commutes with conjugation: i conj f(i conj z), the parts
// of f(y + ix) swapped. No part is negated after it has been rounded, which in a directed mode
// would round it the other way, and the swaps raise nothing and leave a NaN as it is.
template <auto hyperbolic, class Z>
VORN_INLINE Z swapped_through(Z z) {
  return swapped(hyperbolic(swapped(z)));
}

// z, with underflow raised if a part is subnormal, even if it is exact. `Unit` is as in fp/flags.h.
template <class Unit = double, class Z>
VORN_INLINE Z flag_subnormal(const Z& z) {
  const auto [x, y] = parts_of(z);
  if (fp::is_subnormal(x) || fp::is_subnormal(y)) [[unlikely]]
    fp::raise_underflow<Unit>();
  return z;
}

VORN_INLINE Complex<double> widen(Complex<float> z) {
  const auto [x, y] = parts_of(z);
  return Complex<double>{x, y};
}

VORN_INLINE Complex<float> narrow(Complex<double> z) {
  const auto& [x, y] = z;
  return packed(static_cast<float>(x), static_cast<float>(y));
}

inline constexpr uint64_t half_float_ulp =
    uint64_t{1} << (fp::Format<double>::digits - fp::Format<float>::digits - 1);

// Whether every double within `margin` ulps of v rounds to the same float as v, in every direction:
// v is a normal float's worth and lies that far from each float and each midpoint of two. The
// margin is below half_float_ulp / 2.
VORN_INLINE bool settles_float_rounding(double v, uint64_t margin) {
  return fp::positive_in<double{fp::min_normal<float>}, fp::infinity<double>>(fp::abs(v)) &&
         (fp::bits(v) + margin) % half_float_ulp >= 2 * margin;
}

template <uint64_t margin>
VORN_INLINE bool settles_float_rounding(double v) {
  static_assert(margin < half_float_ulp / 2);
  return settles_float_rounding(v, margin);
}

// A double estimate of a float result, and whether every double within the margin of each part
// rounds to float as that part does. It is narrowed only if so: the rounding of an estimate that
// is not taken could raise underflow or overflow where the result does not.
struct FloatEstimate {
  Complex<double> value;
  bool settled;
};

template <uint64_t margin>
VORN_INLINE FloatEstimate float_estimate(double re, double im) {
  return {{re, im}, settles_float_rounding<margin>(re) && settles_float_rounding<margin>(im)};
}

// A finite x as a double, even where denormals are zero.
VORN_INLINE double widen_exactly(float x) {
  if (fp::biased_exponent(x) != 0) return x;
  return fp::negate_if(fp::sign_bit(x), static_cast<int32_t>(fp::fraction(x)) * 0x1p-149);
}

// The float form of a double function, rounded once: the double work is done to nearest, whatever
// the caller's direction, and only the narrowing takes that direction. A double part rounded in the
// direction could lie an ulp past a float on the far side of the value, and narrowed in the
// direction again reach past a power of two the ulp above it, two of its own; rounded to nearest,
// within little more than half an ulp, every part stays within an ulp.
//
// To nearest, a part beyond the double range is an infinity and one below it a zero, where the
// direction may want the largest finite float or the smallest subnormal. At a finite argument such
// a part is taken from the double function in the caller's direction, which forms its overflow and
// underflow as the direction has them; so far from the float range, narrowing it rounds no further.
// An exact infinity or zero is the same in every direction.
template <auto function>
VORN_RARE Complex<float> narrowed_once(Complex<float> z) {
  const Complex<double> wide = widen(z);
  auto [re, im] = parts_of(fp::call_in<fp::Mode::nearest>(function, wide));
  const auto [x, y] = parts_of(wide);
  const bool finite = fp::is_finite(x) && fp::is_finite(y);
  const auto beyond = [finite](double part) {
    return finite && (fp::is_infinite(part) || fp::is_zero(part));
  };
  if (beyond(re) || beyond(im)) [[unlikely]] {
    const auto [directed_re, directed_im] = parts_of(function(wide));
    if (beyond(re)) re = directed_re;
    if (beyond(im)) im = directed_im;
  }
  return flag_subnormal(narrow(Complex<double>{re, im}));
}

// Off the axes the result is inexact, which the free probe raises anyway.
VORN_INLINE bool holds_nearest(bool ordinary) {
  return ordinary ? fp::holds<fp::Mode::nearest>()
                  : fp::holds<fp::Mode::nearest, fp::Probe::mxcsr>();
}

template <auto function>
VORN_INLINE Complex<float> through_double(Complex<float> z) {
  const auto [x, y] = parts_of(z);
  if (!holds_nearest(is_ordinary(x, y))) [[unlikely]]
    return narrowed_once<function>(z);
  return flag_subnormal(narrow(function(widen(z))));
}

// The same, taken from `estimate` of the widened parts wherever that settles the rounding in the
// caller's direction. The estimate is tried only off the axes, where every part is finite; a part
// that it settles is a normal float, so no underflow is due.
template <auto function, auto estimate>
VORN_INLINE Complex<float> through_double_estimated(Complex<float> z) {
  const auto [x, y] = parts_of(widen(z));
  const bool ordinary = is_ordinary(x, y);
  if (ordinary) [[likely]] {
    const auto [value, settled] = estimate(x, y);
    if (settled) [[likely]]
      return narrow(value);
  }
  return through_double<function>(z);
}

// A function that rounds to nearest in the caller's stead gives an overflowed part as an infinity,
// where the caller's direction may want the largest finite value. At a finite argument of a
// function that is finite there, every infinite part overflowed, and it is formed again in the
// caller's direction, with overflow raised as before.
template <class Z>
VORN_RARE Z overflowed_as_directed(const Z& value) {
  const auto [re, im] = parts_of(value);
  using T = std::remove_cvref_t<decltype(re)>;
  const auto directed = [](T part) {
    return fp::is_infinite(part) ? fp::overflow<T>(fp::sign_bit(part)) : part;
  };
  return complex_of<Z>(directed(re), directed(im));
}

template <class Z>
VORN_INLINE Z in_callers_direction(const Z& value, bool finite_value_due) {
  const auto [re, im] = parts_of(value);
  if ((fp::is_infinite(re) || fp::is_infinite(im)) && finite_value_due) [[unlikely]]
    return overflowed_as_directed(value);
  return value;
}

// The same for a function that is finite wherever its argument is.
template <class Z>
VORN_INLINE Z in_callers_direction(const Z& value, const Z& argument) {
  const auto [x, y] = parts_of(argument);
  return in_callers_direction(value, fp::is_finite(x) && fp::is_finite(y));
}

// A function that rounds to nearest in every direction, called from itself in a directed mode: all
// but its overflowed parts.
template <auto function, class Z>
VORN_RARE Z in_nearest_but_overflow(Z z) {
  return in_callers_direction(fp::call_in<fp::Mode::sse_nearest>(function, z), z);
}

// Whether SSE arithmetic rounds to nearest, for a function that is inexact at ordinary arguments.
template <fp::Sse T>
VORN_INLINE bool rounds_to_nearest(T x, T y) {
  if (is_ordinary(x, y)) [[likely]]
    return !fp::is_directed<fp::Probe::inexact>();
  return !fp::is_directed<fp::Probe::mxcsr>();
}

}  // namespace vorn::complex
