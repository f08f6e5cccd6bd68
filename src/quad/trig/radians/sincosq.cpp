// sin x and cos x together in binary128. One node and one rest serve both, which makes the table
// cheaper than two long polynomials from 2^-4 on. The polynomials also group their higher terms
// otherwise than those of sin and cos alone, so outside [pi/4, 2^22) a last place may differ.
#include "quad/trig/radians/sincosq.h"

#include <vorn/quad_trig.h>

#include "quad/trig/radians/reduction.h"

namespace vorn::quad::circular {
namespace {

[[gnu::noinline]] SinCos<Pair> sincos_small(Quad x) {
  const Pair magnitude = split(fp::abs(x));
  if (fp::magnitude_below<poly_03_limit>(x)) return sincos_by(sin_poly_03, cos_poly_03, magnitude);
  return sincos_by(sin_poly_07, cos_poly_07, magnitude);
}

[[gnu::noinline]] SinCos<Pair> sincos_large(Quad x) {
  const auto [quadrant, rest] = reduce_to_quadrant(x);
  const auto [sin, cos] = sincos_by(sin_poly_12, cos_poly_12, rest);
  return {negate_if(quadrant.is_below_axis(), quadrant.is_odd() ? cos : sin),
          negate_if(quadrant.next().is_below_axis(), quadrant.is_odd() ? sin : cos)};
}

SinCos<Quad> sincosq(Rounding direction, Quad x) {
  if (fp::magnitude_below<tiny_limit>(x)) [[unlikely]]
    return {just_short_of(x, direction), cos_tiny(direction, x)};
  if (!fp::is_finite(x)) [[unlikely]]
    return both(not_an_angle(x));

  const auto [sin, cos] = sincos_of_magnitude(x);
  return {to_quad(sin, direction, fp::sign_bit(x)), to_quad(cos, direction)};
}

}  // namespace

SinCos<Pair> sincos_of_magnitude(Quad x) {
  if (fp::magnitude_below<poly_07_limit>(x)) return sincos_small(x);
  if (!fp::magnitude_below<table_limit>(x)) return sincos_large(x);
  const TableAngle angle = reduce_to_node(x);
  return {sine_of(angle), cosine_of(angle)};
}

VORN_EXPORT void __libm___sincosq_ex(Quad x, Quad* sin_x, Quad* cos_x) {
  const SinCos<Quad> result = in_frame<sincosq>(x);
  *sin_x = result.sin;
  *cos_x = result.cos;
}
VORN_ALIAS(__libm___sincosq_e7, __libm___sincosq_ex);

}  // namespace vorn::quad::circular
