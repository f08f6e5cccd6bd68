// Conversions between binary128 and pairs of 80-bit values.
#include "quad/multiword/convert.h"

#include <algorithm>

#include "quad/multiword/slots.h"

namespace vorn::quad {
namespace {

// The tail of split(x), normalised by a subtraction of doubles.
long double tail_by_sse(Quad x) {
  const int64_t digits = tail_digits(x);
  // Zero has no leading one to normalise, and the bit set below would make it nonzero.
  if (digits == 0) return 0;
  const double scaled = fp::from_bits(fp::bits(1.0) | digits) - 1;  // digits * 2^-52
  const uint64_t significand = fp::bits(scaled) << 11 | uint64_t{1} << 63;
  // The last place of x lies 112 below its exponent e, so the tail is scaled * 2^(e - 60): digits
  // == 1 gives e - 112. The bias is the same in both formats.
  const int field = fp::biased_exponent(x) - 60 + fp::exponent(scaled);
  const int sign = fp::sign_bit(x) << 15;
  // A subnormal has field 0 but the weight of field 1, hence the shift by 1 - field.
  if (field < 1) return fp::from_fields(sign, fp::shift_right(significand, 1 - field));
  return fp::from_fields(sign | field, significand);
}

// Any bit set outside the rounding field makes the direction toward_zero.
Rounding direction_of(int rc) {
  const auto direction = Rounding(rc >> fp::mxcsr::rounding_shift & 3);
  return (rc & ~fp::mxcsr::rounding_field) == 0 ? direction : Rounding::toward_zero;
}

}  // namespace

Rounded round_any_pair(const Pair& value, Rounding direction, bool negate, int exponent) {
  const bool negative = fp::sign_bit(value.hi) != negate;
  const uint128_t sum = sum_digits(value);
  if (sum == 0) [[unlikely]]
    return {with_sign(negative, zero), Range::tiny};
  // sum_digits() leaves the leading one of hi at bit 126, so the top bit stands for one exponent
  // more.
  return round_wide(normalised(negative, fp::exponent(value.hi) + exponent + 1, sum), direction);
}

VORN_EXPORT void __libm128_convert_128to80x2_gen(Pair* out, const Quad* in) {
  store(out, split(*in));
}
VORN_ALIAS(__libm128_convert_128to80x2, __libm128_convert_128to80x2_gen);

VORN_EXPORT void __libm128_convert_128to80x2_p4(Pair* out, const Quad* in) {
  store(out, {truncated(*in), tail_by_sse(*in)});
}

VORN_EXPORT int __libm128_convert_80x2to128_chk(Quad* out, const Pair* in, int sign_flip,
                                                int exp_adjust, int rc) {
  // Exponents span less than 2^15 + 2^8, so a clamped adjustment still takes any nonzero finite
  // value out of range, while the sums of exponents stay within an int.
  constexpr int beyond_any_range = 1 << 16;
  const int exponent = std::clamp(exp_adjust, -beyond_any_range, beyond_any_range);
  const Rounded result = round_pair(*in, direction_of(rc), sign_flip & 1, exponent);
  *out = result.value;
  return static_cast<int>(result.range);
}

}  // namespace vorn::quad
