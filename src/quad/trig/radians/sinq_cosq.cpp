// sin x and cos x in binary128. Up to pi/4 each is one of three polynomials in x. Up to 2^22 they
// come from the nearest multiple of pi/1024 by the addition theorem, and beyond that from the
// longest polynomials, at x modulo pi/2. Before it is rounded, a result is good to about 124 bits.
#include <vorn/quad_trig.h>

#include "quad/trig/radians/reduction.h"

namespace vorn::quad::circular {
namespace {

[[gnu::noinline]] Pair sin_within_octant(const Pair& x) { return sin_by(sin_poly_12, x); }
[[gnu::noinline]] Pair cos_within_octant(const Pair& x) { return cos_by(cos_poly_12, x); }

// For tiny_limit <= |x| < poly_12_limit.
VORN_INLINE Pair sin_small(Quad x) {
  if (fp::magnitude_below<poly_03_limit>(x)) return sin_by(sin_poly_03, split(x));
  if (fp::magnitude_below<poly_07_limit>(x)) return sin_by(sin_poly_07, split(x));
  return sin_within_octant(split(x));
}

VORN_INLINE Pair cos_small(Quad x) {
  if (fp::magnitude_below<poly_03_limit>(x)) return cos_by(cos_poly_03, split(x));
  if (fp::magnitude_below<poly_07_limit>(x)) return cos_by(cos_poly_07, split(x));
  return cos_within_octant(split(x));
}

Quad round_sine(Quadrant quadrant, const Pair& rest, Rounding direction, bool negate) {
  const Pair value = quadrant.is_odd() ? cos_within_octant(rest) : sin_within_octant(rest);
  return to_quad(value, direction, negate != quadrant.is_below_axis());
}

[[gnu::noinline]] Quad sin_outside_table(Rounding direction, Quad x) {
  if (fp::magnitude_below<tiny_limit>(x)) return just_short_of(x, direction);
  if (fp::magnitude_below<poly_12_limit>(x)) return to_quad(sin_small(x), direction);
  if (!fp::is_finite(x)) return not_an_angle(x);
  const auto [quadrant, rest] = reduce_to_quadrant(x);
  return round_sine(quadrant, rest, direction, fp::sign_bit(x));
}

[[gnu::noinline]] Quad cos_outside_table(Rounding direction, Quad x) {
  if (fp::magnitude_below<tiny_limit>(x)) return cos_tiny(direction, x);
  if (fp::magnitude_below<poly_12_limit>(x)) return to_quad(cos_small(x), direction);
  if (!fp::is_finite(x)) return not_an_angle(x);
  const auto [quadrant, rest] = reduce_to_quadrant(x);
  return round_sine(quadrant.next(), rest, direction, false);
}

Quad sinq(Rounding direction, Quad x) {
  if (!fp::magnitude_in<poly_12_limit, table_limit>(x)) return sin_outside_table(direction, x);
  return to_quad(sine_of(reduce_to_node(x)), direction, fp::sign_bit(x));
}

Quad cosq(Rounding direction, Quad x) {
  if (!fp::magnitude_in<poly_12_limit, table_limit>(x)) return cos_outside_table(direction, x);
  return to_quad(cosine_of(reduce_to_node(x)), direction);
}

}  // namespace

VORN_EXPORT Quad __libm___sinq_ex(Quad x) { return in_frame<sinq>(x); }
VORN_ALIAS(__libm___sinq_e7, __libm___sinq_ex);

VORN_EXPORT Quad __libm___cosq_ex(Quad x) { return in_frame<cosq>(x); }
VORN_ALIAS(__libm___cosq_e7, __libm___cosq_ex);

}  // namespace vorn::quad::circular
