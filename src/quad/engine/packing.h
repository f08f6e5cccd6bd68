// From binary128 to the engine's values and back.
#pragma once

#include "fp/flags.h"
#include "quad/engine/exception.h"
#include "quad/engine/value.h"

namespace vorn::quad::engine {

using Packed = fp::Format<Quad>;

inline constexpr int guard_bits = 128 - Packed::digits;
inline constexpr int32_t exponent_bias = Packed::bias - 1;

// The exponents of normalised values that binary128 can hold.
inline constexpr int32_t max_exponent = Packed::max_exponent + 1;
inline constexpr int32_t min_normal_exponent = Packed::min_exponent + 1;
inline constexpr int32_t min_subnormal_exponent = min_normal_exponent - Packed::fraction_bits;

// The engine does not track exactness: a function says whether its result is to count as inexact,
// and so as an underflow if it is subnormal.
enum class Raise : bool { off, on };

VORN_INLINE constexpr Raise unless_exact(bool exact) { return exact ? Raise::off : Raise::on; }

// Exact and normalised for a finite x other than 0. A zero comes out as 2^-16383.
VORN_INLINE constexpr Value unpack(Quad x) {
  const uint32_t sign = fp::sign_bit(x) ? minus : 0;
  const uint128_t fraction = fp::bits(x) << guard_bits;
  if (fp::is_subnormal(x)) [[unlikely]]
    return normalise(Value::of(sign, min_normal_exponent, fraction));
  return Value::of(sign, fp::biased_exponent(x) - exponent_bias, fraction | join(top_bit, 0));
}

namespace detail {

// The leading bit, and any carry, add to the exponent field.
VORN_INLINE Quad round_and_encode(uint32_t sign, int32_t exponent, uint128_t fraction) {
  const uint128_t significand = ((fraction >> (guard_bits - 1)) + 1) >> 1;
  const uint64_t field = static_cast<uint32_t>(exponent - min_normal_exponent);
  return fp::from_bits<Quad>(join(uint64_t{sign & minus} << 32, 0) +
                             (uint128_t{field} << Packed::exponent_shift) + significand);
}

// For a normalised x that is zero, or outside the normal range, or in its last binade.
VORN_RARE Quad pack_rare(Value x, Code underflow, Code overflow, Raise raise);

}  // namespace detail

// x rounded to nearest, with halfway cases away from zero, whatever the rounding direction. An
// overflow delivers its code's value, so the caller chooses that code by the sign of x.
VORN_INLINE Quad pack(Value x, Code underflow, Code overflow, Raise raise = Raise::on) {
  x = normalise(x);
  if (x.exponent < min_normal_exponent || x.exponent >= max_exponent) [[unlikely]]
    return detail::pack_rare(x, underflow, overflow, raise);
  if (raise == Raise::on) fp::raise_inexact();
  return detail::round_and_encode(x.sign, x.exponent, x.fraction());
}

// For a result that can neither overflow nor underflow.
VORN_INLINE Quad pack(Value x, Raise raise) { return pack(x, Code::none, Code::none, raise); }

}  // namespace vorn::quad::engine
