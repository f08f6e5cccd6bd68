// Reduction of angles of any size.
//
// In radians, x is multiplied by a window of 256 bits of 4/pi, placed so that all earlier bits
// would only add whole turns. Further words are taken for as long as the fraction cancels.
//
// In degrees the reduction is exact: 8 * 4095 degrees are 91 turns, and 2^12 = 1 modulo 4095.
#include <iterator>

#include "quad/engine/kernel_exports.h"
#include "quad/engine/kernels.h"
#include "quad/engine/kernels/sincos_tables.h"

namespace vorn::quad::engine {
namespace {

// Reads 4/pi a word at a time, from any bit on. Past the table's end it reads zeros.
class FourOverPi {
 public:
  explicit FourOverPi(uint32_t first_bit) : index_(first_bit / 64), shift_(first_bit % 64) {}

  bool exhausted() const { return index_ >= std::size(__four_over_pi); }

  uint64_t next_word() {
    const uint64_t first = take();
    return high_of(join(first, peek()) << shift_);
  }

  uint128_t next_two_words() {
    const uint64_t high = next_word();
    return join(high, next_word());
  }

 private:
  uint64_t peek() const { return exhausted() ? 0 : __four_over_pi[index_]; }

  uint64_t take() {
    const uint64_t word = peek();
    ++index_;
    return word;
  }

  uint32_t index_;
  uint32_t shift_;
};

// A number of octants modulo 8, in 256 bits of which three lie before the point.
struct Octants {
  static constexpr int point = 61;  // in the highest word

  uint128_t upper;
  uint128_t lower;
  int32_t dropped = 0;  // bits after the point that only repeated the distance's sign

  // The top word of the signed distance from the nearest even octant.
  int64_t distance() const { return static_cast<int64_t>(high_of(upper) << 2) >> 2; }

  uint64_t quadrant() const { return (high_of(upper) - distance()) >> 62; }

  // Whether the distance is below 2^-7.
  bool cancels() const { return static_cast<uint64_t>(distance() + (1L << 54)) >> 55 == 0; }
};

// Adds the products of further words of 4/pi, until the distance has enough significant bits.
void extend(Octants& octants, uint128_t fraction, FourOverPi& digits) {
  constexpr uint128_t whole_field = uint128_t{7} << (64 + Octants::point);
  while (octants.cancels() && !digits.exhausted()) {
    const auto [top_word, low_words] = wide_product(fraction, digits.next_word());
    const uint128_t addend = join(low_of(top_word), high_of(low_words));
    octants.lower += addend;
    octants.upper += octants.lower < addend;

    const uint64_t next_bits = low_of(octants.upper >> 55);
    if (next_bits != 0 && next_bits != ~uint64_t{0}) return;
    const uint128_t moved = join(low_of(octants.upper), high_of(octants.lower));
    octants.upper = (octants.upper & whole_field) | (moved & ~whole_field);
    octants.lower = join(low_of(octants.lower), low_of(low_words));
    octants.dropped += 64;
  }
}

// The distance from the nearest even octant, normalised with the help of a third word.
Value distance_of(const Octants& octants) {
  const int64_t distance = octants.distance();
  uint128_t leading = join(distance, low_of(octants.upper));
  uint64_t trailing = high_of(octants.lower);
  int32_t exponent = 64 - Octants::point - octants.dropped;
  if (distance == 0 || distance == -1) {
    leading = join(low_of(leading), trailing);
    trailing = low_of(octants.lower);
    exponent -= 64;
  }
  if (distance < 0) {
    leading = ~leading + (trailing == 0);
    trailing = -trailing;
  }
  Value result = normalise(Value::of(distance < 0 ? minus : 0, exponent, leading));
  result.low |= fp::shift_right(trailing, 64 - (exponent - result.exponent));
  return result;
}

// |x| < 1/2 only has to move away from an odd octant.
ReducedAngle reduce_small(Value x, int64_t octants) {
  if (octants % 2 == 0) return {x, octants / 2};
  if (x.is_negative()) return {add(x, quarter_pi), octants >> 1};
  return {subtract(x, quarter_pi), (octants >> 1) + 1};
}

constexpr uint32_t largest_digit = 0xfff;  // of 12 bits

// Folds a sum of 12-bit digits into one digit, from 1 to 4095 unless the sum is 0. Since 2^12 is 1
// modulo 4095, that keeps the sum modulo 4095.
constexpr uint32_t folded_digits(uint32_t sum) {
  while (sum > largest_digit) sum = (sum & largest_digit) + (sum >> 12);
  return sum;
}

// n modulo 4095, by the sum of its 12-bit digits.
constexpr uint32_t residue_by_digits(uint128_t n) {
  uint32_t sum = 0;
  for (; n != 0; n >>= 12) sum += static_cast<uint32_t>(low_of(n) & largest_digit);
  return folded_digits(sum);
}

// A magnitude of at most 2^15 that differs from |x| by whole turns of 360 degrees.
Value fold_turns(Value x) {
  constexpr int32_t folded_exponent = 15;
  if (x.exponent <= folded_exponent) return abs(x);

  // The number of whole eights, modulo 4095.
  constexpr int32_t whole_eights = 131;  // the exponent at which the last place is 8
  const uint32_t residue =
      x.exponent <= whole_eights
          ? residue_by_digits(x.fraction() >> (whole_eights - x.exponent))
          : folded_digits(residue_by_digits(x.fraction()) << (x.exponent - whole_eights) % 12);
  const uint128_t below_eight = fp::shift_left(x.fraction(), x.exponent - 3) >> 12;
  return normalise(Value::of(0, folded_exponent, uint128_t{residue} << 116 | below_eight));
}

// x - n, for an n within 45 of x. From 32 on it is found modulo the range of the fraction of x,
// since aligning x with a larger n would cost its last bit.
Value subtract_nearby(Value x, uint64_t whole_part, uint64_t n) {
  if (x.exponent <= 5) return subtract(x, from_unsigned(n));
  const uint128_t difference = x.fraction() - (uint128_t{n} << (128 - x.exponent));
  return normalise(whole_part < n ? Value::of(minus, x.exponent, -difference)
                                  : Value::of(0, x.exponent, difference));
}

}  // namespace

ReducedAngle reduce_radians(Value x, int64_t octants) {
  if (x.exponent < 0) return reduce_small(x, octants);

  FourOverPi digits(static_cast<uint32_t>(x.exponent) + 8);
  const uint128_t first = digits.next_two_words();
  const auto [upper, lower] = wide_product(x.fraction(), digits.next_two_words());
  const auto offset = static_cast<uint64_t>(octants) << Octants::point;
  Octants sum = {upper + x.fraction() * first + join(x.is_negative() ? -offset : offset, 0), lower};
  extend(sum, x.fraction(), digits);

  const uint64_t quadrant = (x.is_negative() ? -sum.quadrant() : sum.quadrant()) % 4;
  return {negate_if(x.is_negative(), multiply(distance_of(sum), quarter_pi)),
          static_cast<int64_t>(quadrant)};
}

ReducedAngle reduce_degrees(Value x, int64_t octants) {
  const Value magnitude = fold_turns(x);
  const Integer whole = round_to_integer(magnitude, IntegerRule::toward_zero);

  // The nearest multiple of 45 degrees that makes whole quadrants with the offset.
  const auto degrees = static_cast<int64_t>(whole.low_bits);
  const int64_t odd = octants & 1;
  const int64_t nearest = (degrees + (odd != 0 ? 0 : 45)) / 90 * 2 + odd;
  const int64_t quadrant = (octants >> 1) + (odd + (x.is_negative() ? -nearest : nearest)) / 2;

  Value rest = negate_if(x.is_negative(), subtract_nearby(magnitude, degrees, 45 * nearest));
  if (rest.is_zero()) rest.sign = (quadrant & 2) != 0 ? minus : 0;  // so that the sine is +0
  ReducedAngle angle = {multiply(rest, radians_per_degree), quadrant};
  if (whole.exact) angle.exact_degrees = static_cast<int>(__builtin_labs(degrees - 45 * nearest));
  return angle;
}

VORN_EXPORT int64_t __xnum_ux_radian_reduce__(const Value* x, int64_t octants, Value* radians) {
  const ReducedAngle angle = reduce_radians(*x, octants);
  *radians = angle.radians;
  return angle.quadrant;
}

VORN_EXPORT uint64_t __xnum_ux_degree_reduce__(Value* x, int64_t octants, Value* radians) {
  const ReducedAngle angle = reduce_degrees(*x, octants);
  *radians = angle.radians;
  const uint64_t quadrant = angle.quadrant & reduced::quadrant_field;
  if (angle.exact_degrees == 0) return quadrant | reduced::is_0;
  if (angle.exact_degrees == 30 && quadrant % 2 == 0) return quadrant | reduced::is_30;
  if (angle.exact_degrees == 45) return quadrant | reduced::is_45;
  return quadrant;
}

}  // namespace vorn::quad::engine
