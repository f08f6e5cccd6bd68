// The engine's values as MPFR numbers.
#pragma once

#include <ostream>

#include "quad/engine/exports.h"
#include "support/real.h"
#include "support/sampling.h"

namespace vorn::quad::engine {

inline void PrintTo(const Value& x, std::ostream* out) {
  *out << (x.is_negative() ? '-' : '+') << std::hex << x.high << '_' << x.low << std::dec << " e"
       << x.exponent;
}

}  // namespace vorn::quad::engine

namespace vorn::test {

inline Real real(const quad::engine::Value& x) {
  const Real magnitude = scaled(scaled(x.high, 64) + x.low, x.exponent - 128);
  return x.is_negative() ? -magnitude : magnitude;
}

// Normalised, and cut toward zero.
inline quad::engine::Value unpacked(const Real& x) {
  if (x.is_zero()) return quad::engine::zero;
  const auto exponent = static_cast<int32_t>(x.exponent() + 1);
  const Real upper = scaled(abs(x), 64 - exponent);
  const uint64_t high = mpfr_get_ui(upper.get(), MPFR_RNDZ);
  const uint64_t low = mpfr_get_ui(scaled(upper - high, 64).get(), MPFR_RNDZ);
  return {x.sign_bit() ? quad::engine::minus : 0, exponent, high, low};
}

// Random, or a long run of zeros or of ones above random bits.
inline uint128_t awkward_fraction(Random& random) {
  const uint128_t bits = quad::engine::join(random.next(), random.next());
  const uint128_t run = random.coin() ? bits : fp::shift_right(bits, random.between(0, 128));
  return (random.coin() ? run : ~run) | quad::engine::join(quad::engine::top_bit, 0);
}

// Positive and normalised, with an exponent between the limits.
inline quad::engine::Value draw_positive(Random& random, int lowest, int highest) {
  const auto exponent = static_cast<int32_t>(random.between(lowest, highest));
  return quad::engine::Value::of(0, exponent, awkward_fraction(random));
}

inline quad::engine::Value draw(Random& random, int lowest, int highest) {
  const quad::engine::Value magnitude = draw_positive(random, lowest, highest);
  return quad::engine::negate_if(random.coin(), magnitude);
}

// value - exact, in units of the value's last place.
inline double units_off(const quad::engine::Value& value, const Real& exact) {
  return static_cast<double>(scaled(real(value) - exact, 128 - value.exponent));
}

}  // namespace vorn::test
