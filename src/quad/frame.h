// The frame of every binary128 elementary function. A function has this shape:
//
//   Quad expq(Rounding direction, Quad x) {
//     if (!in_window<0x1p-115, 11433.375>(x)) [[unlikely]] return outside_window(direction, x);
//     const auto [power, exponent] = exp_pair(split(x));
//     return check_range(round_pair(power, direction, false, exponent), Error::exp_overflow,
//                        Error::exp_underflow, x);
//   }
//   VORN_EXPORT Quad __libm___expq_ex(Quad x) { return in_frame<expq>(x); }
//
// Modes     in_frame() runs the body with both units rounding to nearest and the x87 at 64 bits,
//           and hands it the caller's SSE direction, which alone decides how the result is rounded.
//           Special cases come out the same inside the frame as outside it.
// Classes   The tests of fp/bits.h work on binary128; in_window() and the words of quad/words.h
//           serve where only the high word takes part. A NaN returns quieted(x), unreported. A
//           subnormal inside the domain calls for signal_if_subnormal(x).
// Pairs     split() and its relatives give the argument as an exact pair, multiword/pair.h and
//           multiword/triple.h compute, and round_pair() rounds once. The arithmetic raises inexact
//           by itself; the conversions raise nothing.
// Shortcuts Where the result lies within half a last place of a constant or of the argument, that
//           value is nudged by the direction, and the flags are raised by hand.
// Errors    Flags first, then report(), which for binary128 at most sets errno.
#pragma once

#include "frame/report.h"
#include "quad/multiword/convert.h"
#include "quad/multiword/pair.h"
#include "quad/rounding.h"
#include "quad/words.h"

namespace vorn::quad {

// Modes -------------------------------------------------------------------------------------------

// body(direction, arguments...). The caller gets its modes back, and keeps every flag. The body is
// an ordinary function, not an inline one, so that both paths share one copy of it.
template <auto body, class... Arguments>
VORN_INLINE auto in_frame(Arguments... arguments) {
  constexpr fp::Mode x87_modes = fp::Mode::extended | fp::Mode::x87_nearest;
  const Rounding direction = fp::mxcsr::rounding();
  if (direction == Rounding::nearest && fp::holds<x87_modes>()) [[likely]]
    return body(direction, arguments...);
  return fp::call_in < x87_modes | fp::Mode::sse_nearest > (body, direction, arguments...);
}

// Arguments ---------------------------------------------------------------------------------------

// low <= |x| <= high, on the high words alone: a little above `high` still counts as inside.
template <auto low, auto high>
VORN_INLINE bool in_window(Quad x) {
  constexpr uint64_t from = high_word(low);
  constexpr uint64_t to = high_word(high);
  return magnitude_word(x) - from <= to - from;
}

// The magnitude word, with its lowest bit set if the low word is not zero. Against the high word of
// a limit it tells below, equal and above apart.
VORN_INLINE uint64_t class_word(Quad x) { return magnitude_word(x) | (low_word(x) != 0); }

// |x| for any finite x, also one too small for split(): as 1.f, or for a subnormal as the
// normalised pair 0.f with the exponent -16382.
VORN_INLINE fp::Scaled<Pair> split_scaled(Quad x) {
  const Pair significand = split_significand(x);
  if (fp::biased_exponent(x) != 0) [[likely]]
    return {significand, fp::exponent(x)};
  return {pair::resplit({significand.hi - 1, significand.lo}), Format::min_exponent};
}

// The same for x other than zero, but with hi in [1, 2) for a subnormal too.
VORN_INLINE fp::Scaled<Pair> split_normalised(Quad x) {
  const auto [value, exponent] = split_scaled(x);
  if (fp::biased_exponent(x) != 0) [[likely]]
    return {value, exponent};
  const int place = fp::exponent(value.hi);
  return {pair::scale(value, fp::pow2(-place)), exponent + place};
}

// 1/|x| = 2^239/m * 2^(-127 - exponent) for a finite x other than zero, where |x| = m *
// 2^(exponent - 112) for a whole m in [2^112, 2^113), and 2^239/m = quotient + remainder/m exactly.
// The quotient comes from the reciprocal pair within a few units, and is set right by its
// remainder, which is small enough to be found modulo 2^128.
struct ExactReciprocal {
  Pair significand;  // m / 2^112, in [1, 2)
  Pair estimate;     // its reciprocal pair
  uint128_t quotient;
  uint128_t remainder;
  int exponent;
};

VORN_INLINE ExactReciprocal exact_reciprocal(Quad x) {
  constexpr int tail = Format::digits - 64;
  const Wide wide = widen(x);
  const uint128_t m = wide.significand >> guard_bits;
  const Pair significand = {
      fp::from_fields(uint16_t{fp::Format<long double>::bias}, static_cast<uint64_t>(m >> tail)),
      static_cast<long double>(static_cast<uint64_t>(m) % (1ULL << tail)) *
          fp::pow2<long double>(-Format::fraction_bits)};
  const Pair estimate = pair::rcp(significand);
  uint128_t quotient = sum_digits(estimate) << (fp::exponent(estimate.hi) + 1);
  auto remainder = static_cast<int128_t>(-(quotient * m));  // 2^239 vanishes modulo 2^128
  for (; remainder < 0; remainder += m) --quotient;
  for (; remainder >= static_cast<int128_t>(m); remainder -= m) ++quotient;
  return {significand, estimate, quotient, static_cast<uint128_t>(remainder), wide.exponent};
}

// (quotient + f) * 2^(-127 - exponent) for a fraction 0 < f < 1, negated if so asked.
VORN_INLINE Wide with_fraction(bool negative, int exponent, uint128_t quotient) {
  return normalised(negative, -exponent, quotient | 1);  // the last bit is sticky
}

// Results -----------------------------------------------------------------------------------------

// round_pair(), for a function that does not act on the range of its result.
VORN_INLINE Quad to_quad(Pair value, Rounding direction, bool negate = false, int exponent = 0) {
  return round_pair(value, direction, negate, exponent).value;
}

// The rounding of a value a little larger in magnitude than c: c, or its neighbour away from zero.
VORN_INLINE Quad nudge_away(Quad c, Rounding direction) {
  const bool negative = fp::sign_bit(c);
  return from_magnitude(negative, fp::magnitude_bits(c) + leads_away(direction, negative));
}

// The rounding of a value a little smaller in magnitude than c, which is not zero.
VORN_INLINE Quad nudge_toward_zero(Quad c, Rounding direction) {
  const bool negative = fp::sign_bit(c);
  const bool stays = direction == Rounding::nearest || leads_away(direction, negative);
  return from_magnitude(negative, fp::magnitude_bits(c) - !stays);
}

// The flags of a nudged result: inexact, and underflow if `examined` is zero or subnormal. Some
// functions examine their argument, and others the result.
VORN_INLINE void signal_inexact(Quad examined) {
  if (fp::biased_exponent(examined) == 0)
    fp::raise_underflow();
  else
    fp::raise_inexact();
}

// An odd function x - c * x^3 + ... with c > 0, at a tiny x, with all its flags.
VORN_INLINE Quad just_short_of(Quad x, Rounding direction) {
  if (fp::is_zero(x)) return x;
  const Quad result = nudge_toward_zero(x, direction);
  signal_if_subnormal(x);
  signal_inexact(result);
  return result;
}

// Likewise x + c * x^3 + ...
VORN_INLINE Quad just_beyond(Quad x, Rounding direction) {
  if (fp::is_zero(x)) return x;
  signal_if_subnormal(x);
  signal_inexact(x);
  return nudge_away(x, direction);
}

// Errors ------------------------------------------------------------------------------------------
//
// `arguments` are the function's one or two arguments, for the report.

// The default NaN, with invalid.
VORN_INLINE Quad domain_error(Error error, auto... arguments) {
  return report(error, invalid_operation(), arguments...);
}

// An infinity, with divide-by-zero.
VORN_INLINE Quad pole_error(Error error, bool negative, auto... arguments) {
  fp::raise_divide_by_zero();
  return report(error, with_sign(negative, infinity), arguments...);
}

// `result`, with overflow and inexact. overflowed() gives it where no pair was rounded.
VORN_INLINE Quad overflow_error(Error error, Quad result, auto... arguments) {
  fp::raise_overflow();
  return report(error, result, arguments...);
}

// What a value far below the subnormals rounds to.
VORN_INLINE Quad underflowed(bool negative, Rounding direction) {
  return nudge_away(with_sign(negative, zero), direction);
}

// `result`, with underflow and inexact. Only a zero is reported.
VORN_INLINE Quad underflow_error(Error error, Quad result, auto... arguments) {
  fp::raise_underflow();
  return fp::is_zero(result) ? report(error, result, arguments...) : result;
}

// A rounded result, with the error that its range calls for, if that is an overflow.
VORN_INLINE Quad check_overflow(Rounded result, Error overflow, auto... arguments) {
  if (result.range == Range::overflow) [[unlikely]]
    return overflow_error(overflow, result.value, arguments...);
  return result.value;
}

// The same, for either end of the range.
VORN_INLINE Quad check_range(Rounded result, Error overflow, Error underflow, auto... arguments) {
  if (result.range == Range::tiny) [[unlikely]]
    return underflow_error(underflow, result.value, arguments...);
  return check_overflow(result, overflow, arguments...);
}

}  // namespace vorn::quad
