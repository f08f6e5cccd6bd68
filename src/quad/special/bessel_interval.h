// One interval of a Bessel function of order 0 or 1, and its approximation there.
#pragma once

#include "quad/engine/polynomial.h"

namespace vorn::quad::special::bessel {

using namespace engine;

// Bounds are in fixed point, with this many bits of their word before the point.
inline constexpr int bound_integer_bits = 5;

// With v = (x - centre) * 2^scale. Where the signs of the coefficients change with every second
// power, the even and the odd powers make two fixed-point polynomials in -v^2.
enum class Form : uint8_t {
  about_origin,         // v even(-v^2)
  even_plus_odd,        // v (even(-v^2) + v odd(-v^2))
  even_minus_odd,       // v (even(-v^2) - v odd(-v^2))
  packed_about_zero,    // v packed(v)
  packed_about_middle,  // packed(v)
};

// To 256 bits, so that v is accurate however close x comes to a zero.
struct Centre {
  Value hi;
  Value lo;
};

struct Interval {
  uint64_t bound;  // of x, cut to a word
  Form form;
  bool regular_function = false;  // the fit is of (2/pi) (ln x J(x) - n/x) - Y(x), not of Y
  Centre centre = {};
  int32_t scale = 0;
  bool negated = false;
  Polynomial even = {};
  Polynomial odd = {};
  PackedPolynomial packed = {};
};

}  // namespace vorn::quad::special::bessel
