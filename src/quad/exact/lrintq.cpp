// Binary128 rounded to a 64-bit integer, by way of a fixed-point number with 64 bits on either
// side.
#include <vorn/quad.h>

#include <limits>

#include "frame/report.h"
#include "quad/exact/integral.h"

namespace vorn::quad {
namespace {

constexpr uint64_t top_bit = uint64_t{1} << 63;
constexpr int64_t indefinite = std::numeric_limits<int64_t>::min();

struct FixedPoint {
  uint64_t whole;
  uint64_t fraction;  // with a sticky bit where the ties go to even
};

// |x|, below 2^64. Of a fraction, rounding needs only to know how it compares with 0 and 1/2; when
// ties go away from zero, only its first bit counts, and the sticky bit is left out.
template <Ties ties>
VORN_INLINE FixedPoint to_fixed_point(Quad x) {
  const int exponent = fp::exponent(x);
  const uint64_t leading = high_word(x) << guard_bits | low_word(x) >> (64 - guard_bits) | top_bit;
  const uint64_t rest = low_word(x) << guard_bits;
  const uint64_t sticky = ties == Ties::even && rest != 0;
  if (exponent >= 0 && exponent < 63) [[likely]]
    return {leading >> (63 - exponent), leading << (exponent + 1) | sticky};
  if (exponent == 63) return {leading, rest};
  if (exponent == -1) return {0, leading | sticky};
  signal_if_subnormal(x);
  return {0, !fp::is_zero(x)};
}

template <Ties ties>
VORN_INLINE uint128_t round_magnitude(FixedPoint x, bool negative, Rounding direction) {
  if constexpr (ties == Ties::away) return uint128_t{x.whole} + x.fraction / top_bit;
  const uint64_t increment = rounding_increment(~uint64_t{0}, x.whole & 1, negative, direction);
  return uint128_t{x.whole} + (x.fraction + increment < increment);
}

VORN_INLINE int64_t signed_integer(bool negative, uint64_t magnitude) {
  const uint64_t sign = -uint64_t{negative};
  return static_cast<int64_t>((magnitude ^ sign) - sign);
}

// For |x| >= 2^62 and NaNs. A result that does not fit raises invalid, but not inexact.
template <Ties ties>
VORN_RARE int64_t large_to_integer(Quad x, Error overflow) {
  if (fp::magnitude_below<0x1p64>(x)) {
    const bool negative = fp::sign_bit(x);
    const FixedPoint fixed = to_fixed_point<ties>(x);
    const Rounding direction = ties == Ties::away ? Rounding::nearest : fp::mxcsr::rounding();
    const uint128_t magnitude = round_magnitude<ties>(fixed, negative, direction);
    if (magnitude < top_bit + negative) {
      if (ties == Ties::even && fixed.fraction != 0) fp::raise_inexact();
      return signed_integer(negative, magnitude);
    }
  }
  fp::raise_invalid();
  int64_t result = indefinite;
  if (!fp::is_nan(x)) __libm_error_support(&x, &x, &result, code_of<Quad>(overflow));
  return result;
}

// Ties::even stands for lrint, which follows the caller's direction and raises inexact, and
// Ties::away for lround, which does neither.
template <Ties ties>
VORN_INLINE int64_t to_integer(Quad x, Error overflow) {
  if (!fp::magnitude_below<0x1p62>(x)) [[unlikely]]
    return large_to_integer<ties>(x, overflow);
  const bool negative = fp::sign_bit(x);
  const FixedPoint fixed = to_fixed_point<ties>(x);
  const Rounding direction =
      ties == Ties::even && fixed.fraction != 0 ? direction_with_inexact() : Rounding::nearest;
  return signed_integer(negative, round_magnitude<ties>(fixed, negative, direction));
}

}  // namespace

VORN_EXPORT long __lrintq(Quad x) { return to_integer<Ties::even>(x, Error::lrint_overflow); }
VORN_EXPORT long __lroundq(Quad x) { return to_integer<Ties::away>(x, Error::lround_overflow); }

VORN_EXPORT long long __llrintq(Quad x) {
  return to_integer<Ties::even>(x, Error::llrint_overflow);
}

VORN_EXPORT long long __llroundq(Quad x) {
  return to_integer<Ties::away>(x, Error::llround_overflow);
}

}  // namespace vorn::quad
