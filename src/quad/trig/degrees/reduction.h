// An angle in degrees is reduced without any error: |x| = n + f with a whole n and |f| <= 1/2, and
// n is taken modulo 360 in integers. So the multiples of 30, 45 and 90 are known at any size.
#pragma once

#include "quad/exact/integral.h"
#include "quad/trig/circular.h"
#include "quad/trig/units.h"

namespace vorn::quad::circular {

inline constexpr double fraction_limit = 0.5;

using DegreeNode = Node<90>;

// A number below 720 that is congruent to n modulo 360, for n < 2^124. 2^64 is 16 modulo 360.
VORN_INLINE unsigned small_residue(uint128_t n) {
  return static_cast<uint64_t>(n) % 360 + 16 * static_cast<uint64_t>(n >> 64) % 360;
}

// Of a whole number of degrees, at least 1. As 2^12 is 1 modulo 45, a factor of 2^12 changes
// nothing once the number is a multiple of 8.
VORN_INLINE DegreeNode node_of(Quad whole) {
  const uint128_t significand = fp::fraction(whole) | Format::leading_bit;
  const int shift = fp::exponent(whole) - Format::fraction_bits;
  if (shift <= 0) [[likely]]
    return DegreeNode::at(small_residue(significand >> -shift));
  return DegreeNode::at(small_residue(significand) << (shift < 3 ? shift : 3 + (shift - 3) % 12));
}

// A finite |x| of at least fraction_limit. Nothing here raises a flag if x is whole.
class DegreeAngle {
 public:
  VORN_INLINE explicit DegreeAngle(Quad x)
      : magnitude_(fp::abs(x)),
        whole_(round_to_integral<Ties::away>(magnitude_, Rounding::nearest)) {}

  VORN_INLINE DegreeNode node() const { return node_of(whole_); }
  VORN_INLINE bool is_whole() const { return fp::bits(magnitude_) == fp::bits(whole_); }

  VORN_INLINE Pair fraction() const {
    return pair::resplit(pair::sub(split(magnitude_), split(whole_)));
  }

 private:
  Quad magnitude_;
  Quad whole_;
};

// x * pi/180: the sine and the tangent of a tiny x.
inline Quad tiny_in_radians(Rounding direction, Quad x) {
  if (fp::is_zero(x)) return x;
  signal_if_subnormal(x);
  const auto [significand, exponent] = split_scaled(x);
  const Pair product = pair::mul(radians_per_degree, significand);
  const Quad result = to_quad(product, direction, fp::sign_bit(x), exponent);
  if (fp::biased_exponent(result) == 0) fp::raise_underflow();
  return result;
}

}  // namespace vorn::quad::circular
