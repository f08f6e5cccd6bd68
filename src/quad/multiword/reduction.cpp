// Payne and Hanek's reduction: x * 4/pi modulo 8, and its fraction times pi/4.
//
// x and 4/pi are cut into digits of 31 bits, whose products are exact. The products of equal weight
// form a column. The leading columns are multiples of 8 and are never formed; the next ten or
// eleven are summed in a pair, from which the integer part is taken as soon as it is known.
#include "quad/multiword/reduction.h"

#include <algorithm>

#include "quad/multiword/reduction_tables.h"
#include "quad/multiword/slots.h"
#include "quad/rounding.h"

namespace vorn::quad {
namespace {

constexpr int digit_bits = 31;
constexpr int digit_count = 4;

constexpr Pair quarter_pi = {0x1.921fb54442d1846ap-1L, -0x1.d9cceba3f91f1976p-67L};

// The product x * 4/pi, from the first column that is not all multiples of 8.
class Columns {
 public:
  // `first` is the digit of 4/pi that meets x's leading one in that column, and 2^weight their
  // unit.
  VORN_INLINE Columns(uint128_t significand, int first, int weight)
      : factor_(&four_over_pi_digits[first]), unit_(fp::pow2(weight)) {
    for (int i = 0; i < digit_count; ++i)
      digits_[i] = significand << (digit_bits * i) >> (128 - digit_bits);
  }

  // Adds the next `count` columns to a sum, whose lo collects the rounding errors.
  VORN_INLINE Pair add_to(Pair sum, int count) {
    for (; count > 0; --count, advance())
      for (int i = digit_count - 1; i >= 0; --i) sum = pair::add_lesser(sum, product(i));
    return sum;
  }

  VORN_INLINE long double add_to(long double sum, int count) {
    for (; count > 0; --count, advance())
      for (int i = digit_count - 1; i >= 0; --i) sum += product(i);
    return sum;
  }

 private:
  VORN_INLINE long double product(int i) const {
    return static_cast<long double>(digits_[i] * factor_[-i]) * unit_;
  }

  VORN_INLINE void advance() {
    ++factor_;
    unit_ *= fp::pow2(-digit_bits);
  }

  int64_t digits_[digit_count];
  const uint32_t* factor_;
  double unit_;
};

// A column too wide to be summed with the next ones, less a multiple of 8. It is at least 2^42, as
// no digit of 4/pi starts with more than nine zeros, so its top 40 bits are such a multiple.
VORN_INLINE Pair without_top(Pair column) {
  return fp::fast_two_sum(fp::split_by_clearing<24>(column.hi).lo, column.lo);
}

// floor(x), for |x| < 2^63.
VORN_INLINE int64_t integer_part(long double x) {
  const auto nearest = fp::convert_rounding<int64_t>(x);
  return nearest - (nearest > x);
}

}  // namespace

Octants reduce_large(Quad x, int exponent, int octant_offset) {
  // From 2^34 on, each further 31 binades skip a digit of 4/pi.
  const int64_t binade = std::clamp<int64_t>(fp::exponent(x) + int64_t{exponent}, 4, Format::bias);
  const int skipped = (binade - 34) / digit_bits;
  const int phase = (binade - 34) % digit_bits;
  Columns columns((fp::fraction(x) | Format::leading_bit) << guard_bits, leading_digit + skipped,
                  phase - 26);

  constexpr int wide_phase = 17;
  Pair sum = {0, 0};
  if (phase >= wide_phase) sum = without_top(columns.add_to(sum, 1));
  sum = columns.add_to(sum, 2);
  const int64_t whole = integer_part(sum.hi);
  sum = columns.add_to({sum.hi - whole, sum.lo}, 1);

  // An odd count is rounded up, which leaves a negative fraction.
  const int64_t count = whole + octant_offset;
  const int odd = count & 1;
  sum = columns.add_to(pair::resplit(pair::add(sum, -odd)), 5);
  sum.lo = columns.add_to(sum.lo, 2);
  return {pair::mul(sum, quarter_pi), static_cast<int>((count + odd) & 7)};
}

VORN_EXPORT int __libm128_reduce_pi04q(uint64_t lo, uint64_t hi, int exp_adjust, int octant_offset,
                                       Pair* rest) {
  const Octants reduced = reduce_large(from_words(hi, lo), exp_adjust, octant_offset);
  store(rest, reduced.rest);
  return reduced.octant;
}

}  // namespace vorn::quad
