// Elementary functions of the engine's values. They raise no flag and report nothing. Their
// arguments must be normalised, and their results, good to about 122 bits, need not be.
#pragma once

#include "fp/scaled.h"
#include "quad/engine/constants_tables.h"
#include "quad/engine/value.h"

namespace vorn::quad::engine {

// Bit c says whether a magnitude goes up in case c. The case is 1 for the first bit dropped, plus
// 2 for an odd integer part, 4 for any further bit dropped and 8 for a negative value.
enum class IntegerRule : uint16_t { toward_zero = 0, ties_to_even = 0xa8a8, ties_away = 0xaaaa };

struct Integer {
  Value value;        // a zero keeps the sign and the exponent of the argument
  uint64_t low_bits;  // of its magnitude, if that is below 2^128
  bool exact;
};

Integer round_to_integer(Value x, IntegerRule rule);

// For x > 0.
Value sqrt(Value x);
Value reciprocal_sqrt(Value x);

// The square root in a form that packs to the correctly rounded one. It is exact if binary128
// holds the root.
Result sqrt_for_packing(Value x);

// The same for the root rounded in the caller's SSE direction, which packing to nearest gives.
Result sqrt_in_caller_direction(Value x);

// For |x| >= 2^16 the result merely has a huge exponent of the right sign.
Value exp(Value x);

// Of |x|, which must not be 0.
Value log2(Value x);
VORN_INLINE Value log(Value x) { return multiply(log2(x), ln2); }

// |x| = value * 2^exponent, with the value in (sqrt(1/2), sqrt(2)].
VORN_INLINE fp::Scaled<Value> centre_on_one(Value x) {
  const int32_t kept = x.high <= sqrt_half_word ? 1 : 0;
  return {{0, kept, x.high, x.low}, x.exponent - kept};
}

// x^y for x > 0 and y other than 0. It is exact if y * log2(x) came out as an integer.
Result pow(Value x, Value y);

// An angle as radians + quadrant * pi/2, modulo a full turn, where |radians| <= pi/4.
struct ReducedAngle {
  Value radians;
  int64_t quadrant;
  int exact_degrees = -1;  // |radians| in degrees, where that is known to be an integer
};

// Of x + octants * pi/4, and of x + octants * 45 degrees. In radians, an angle near 2^-7 keeps only
// 118 bits.
ReducedAngle reduce_radians(Value x, int64_t octants);
ReducedAngle reduce_degrees(Value x, int64_t octants);

struct SineAndCosine {
  Value sine;
  Value cosine;
};

Value sin(const ReducedAngle& angle);
SineAndCosine sincos(const ReducedAngle& angle);

}  // namespace vorn::quad::engine
