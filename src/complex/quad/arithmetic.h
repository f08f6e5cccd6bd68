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
// __sqrtq rounds in the caller's.
VORN_INLINE Quad sqrt_to_nearest(Quad v) { return fp::in_nearest<__sqrtq, fp::Probe::mxcsr>(v); }

// The sign flips below are bit operations, which raise nothing.
VORN_INLINE Quad negate(Quad x) { return fp::negate_if(true, x); }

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
