// What the binary128 complex functions compute with: the runtime's arithmetic, which rounds in the
// caller's direction, exact products and sums built on it, and the real functions through their
// public entries, which report their own errors.
#pragma once

#include <vorn/quad.h>
#include <vorn/quad_exp_log.h>
#include <vorn/quad_trig.h>

#include "complex/parts.h"
#include "kolrt.h"

namespace vorn::complex::quad {

// One of the runtime's operations, which write their result through the first pointer.
template <void (*operation)(Quad*, const Quad*, const Quad*)>
VORN_INLINE Quad by_runtime(Quad a, Quad b) {
  Quad result;
  operation(&result, &a, &b);
  return result;
}

VORN_INLINE Quad add(Quad a, Quad b) { return by_runtime<__addq>(a, b); }
VORN_INLINE Quad sub(Quad a, Quad b) { return by_runtime<__subq>(a, b); }
VORN_INLINE Quad mul(Quad a, Quad b) { return by_runtime<__mulq>(a, b); }
VORN_INLINE Quad div(Quad a, Quad b) { return by_runtime<__divq>(a, b); }

// Ordered comparisons are false with a NaN.
VORN_INLINE bool equal(Quad a, Quad b) { return __eqq(&a, &b) != 0; }
VORN_INLINE bool less(Quad a, Quad b) { return __ltq(&a, &b) != 0; }
VORN_INLINE bool less_equal(Quad a, Quad b) { return __leq(&a, &b) != 0; }
VORN_INLINE bool greater(Quad a, Quad b) { return __gtq(&a, &b) != 0; }
VORN_INLINE bool greater_equal(Quad a, Quad b) { return __geq(&a, &b) != 0; }

// The square root rounded to nearest, as these functions' error bounds have it in every direction:
// __sqrtq rounds in the caller's. Reading the direction from MXCSR waits for every operation
// before it; where the function's result is inexact anyway, a probe that raises inexact is free.
template <fp::Probe probe = fp::Probe::mxcsr>
VORN_INLINE Quad sqrt_to_nearest(Quad v) {
  return fp::in_nearest<__sqrtq, probe>(v);
}

// The sign flips below are bit operations, which raise nothing.
VORN_INLINE Quad negate(Quad x) { return fp::negate_if(true, x); }

// The underflow flag of a result whose parts come from several roundings, any of which may
// underflow where the part does not, or be exact where the part's value is not: it is made to
// follow the parts. A part is tiny where it is subnormal, which no part of these functions is
// exactly, or where it is a zero that stands for a tiny value, which only its function knows.
//
// Where a function's steps may underflow, the flags are read so that an underflow of a step can be
// taken back; a flag that the caller had raised stays. Reading them waits for every operation
// before, which costs tens of ns between calls, so it is done only where some part of an argument
// lies outside [2^-8100, 2^12] and is not zero: inside, products of two parts and e^-|part| stay
// normal, and no function here takes a step below the normal range.
VORN_INLINE bool keeps_steps_normal(Quad v) {
  constexpr uint32_t lowest = fp::Format<Quad>::bias - 8100;
  constexpr uint32_t highest = fp::Format<Quad>::bias + 12;
  return fp::is_zero(v) ||
         static_cast<uint32_t>(fp::biased_exponent(v)) - lowest <= highest - lowest;
}

class UnderflowOfParts {
 public:
  VORN_INLINE UnderflowOfParts(Quad x, Quad y)
      : UnderflowOfParts(!keeps_steps_normal(x) || !keeps_steps_normal(y)) {}

  VORN_INLINE explicit UnderflowOfParts(bool watched) : watched_(watched) {
    if (watched_) [[unlikely]]
      earlier_ = fp::raised_flags();
  }

  VORN_INLINE Complex<Quad> settled(Complex<Quad> z, bool real_zero_is_tiny,
                                    bool imaginary_zero_is_tiny) const {
    const auto& [real, imaginary] = z;
    const bool tiny = fp::is_subnormal(real) || fp::is_subnormal(imaginary) ||
                      (real_zero_is_tiny && fp::is_zero(real)) ||
                      (imaginary_zero_is_tiny && fp::is_zero(imaginary));
    if (tiny) [[unlikely]]
      fp::raise_underflow();
    else if (watched_) [[unlikely]]
      fp::lower_underflow_since(earlier_);
    return z;
  }

  // For a result whose zero parts may be exact or not: where it has one, the flag is left as the
  // steps raised it, unless another part is subnormal.
  VORN_INLINE Complex<Quad> settled_unless_zero(Complex<Quad> z) const {
    const auto& [real, imaginary] = z;
    if (fp::is_subnormal(real) || fp::is_subnormal(imaginary)) return settled(z, false, false);
    if (fp::is_zero(real) || fp::is_zero(imaginary)) return z;
    return settled(z, false, false);
  }

  UnderflowOfParts(const UnderflowOfParts&) = delete;
  UnderflowOfParts& operator=(const UnderflowOfParts&) = delete;

 private:
  bool watched_;
  fp::RaisedFlags earlier_ = {};
};

// x^2 = high + low exactly, where the product neither overflows nor underflows.
struct Expansion {
  Quad high;
  Quad low;
};

VORN_INLINE Expansion exact_square(Quad x) {
  const Quad high = mul(x, x);
  return {high, __fmaq(x, x, negate(high))};
}

// a + b = sum.high + sum.low exactly, in round-to-nearest; the low part errs by an ulp otherwise.
VORN_INLINE Expansion two_sum(Quad a, Quad b) {
  const Quad s = add(a, b);
  const Quad b_part = sub(s, a);
  return {s, add(sub(a, sub(s, b_part)), sub(b, b_part))};
}

inline constexpr Quad zero = 0;
inline constexpr Quad one = 1;
inline constexpr Quad two = 2;
inline constexpr Quad three = 3;
inline constexpr Quad minus_one = -1;
inline constexpr Quad half = 0x1p-1Q;
inline constexpr Quad infinity = fp::infinity<Quad>;

// The default NaN, quiet with its sign set: stored, so that it raises nothing.
inline constexpr Quad default_nan = fp::from_bits<Quad>(
    fp::Format<Quad>::sign_mask | fp::Format<Quad>::infinity | fp::Format<Quad>::quiet_bit);

// The default NaN of an undefined operation, with invalid.
VORN_INLINE Quad invalid_nan() {
  fp::raise_invalid();
  return default_nan;
}

inline constexpr Quad ln2 = 0x1.62e42fefa39ef35793c7673007e6p-1Q;
inline constexpr Quad ln10 = 0x1.26bb1bbb5551582dd4adac5705a6p1Q;
inline constexpr Quad pi = 0x1.921fb54442d18469898cc51701b8p1Q;
inline constexpr Quad half_pi = 0x1.921fb54442d18469898cc51701b8p0Q;

struct SineCosine {
  Quad sine;
  Quad cosine;
};

VORN_INLINE SineCosine sincos(Quad x) {
  SineCosine result;
  __sincosq(x, &result.sine, &result.cosine);
  return result;
}

// sin 2t = 2 sin t cos t and cos 2t = (cos t - sin t)(cos t + sin t), from sin t and cos t: each
// doubling adds about an ulp of the factors to either.
VORN_INLINE SineCosine doubled(SineCosine wave) {
  return {mul(two, mul(wave.sine, wave.cosine)),
          mul(sub(wave.cosine, wave.sine), add(wave.cosine, wave.sine))};
}

// sin y and cos y as factors of a modulus that may be huge or infinite. The sine of a subnormal y
// is y to far within an ulp, which a directed rounding would take down to a neighbour or to zero,
// and an infinite modulus times that zero to a NaN.
VORN_INLINE SineCosine angle_factors(Quad y) {
  SineCosine result = sincos(y);
  if (fp::is_subnormal(y)) result.sine = y;
  return result;
}

}  // namespace vorn::complex::quad
