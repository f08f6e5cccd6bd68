// The sine and cosine of x degrees in binary128, alone and together. The whole degrees come from a
// table, the fraction from two polynomials in degrees, and the addition theorem joins them. Whole
// arguments need only the table, and give 0, 1/2 and 1 exactly.
#include <vorn/quad_trig.h>

#include "quad/series.h"
#include "quad/trig/degrees/reduction.h"
#include "quad/trig/tables.h"

namespace vorn::quad::circular {
namespace {

// sind(f) / f in f^2, for |f| <= 1/2
constexpr Series<4, 2> sind_poly = {{{0x1.1df46a2529d3915cp-6L, 0x1.d8becdd290b898c4p-74L},
                                     {-0x1.dbb820d942f78788p-21L, 0x1.33e02d5f6c3cb628p-86L},
                                     {0x1.dad94eae10d70778p-37L, 0x1.ca23339a2a868f88p-102L},
                                     {-0x1.c368d9fa95091034p-54L, -0x1.96ed6ea18b66ee34p-119L}},
                                    {0x1.f4a604cb7ed48b48p-72L, -0x1.6b70f56e67997eb8p-90L}};

// (cosd(f) - 1) / f^2, likewise
constexpr Series<3, 3> cosd_poly = {
    {{-0x1.3f6a1db141fb98fcp-13L, -0x1.077f41419ed91b2cp-78L},
     {0x1.09b116a83dc8df8ap-28L, 0x1.b030e54fc771bb5p-95L},
     {-0x1.619b85bbcad0bf28p-45L, 0x1.8a21b6c9790ec62p-113L}},
    {0x1.f83ab5c6aceb414ap-63L, -0x1.bf6240ed3b9e673ap-81L, 0x1.0ea52ce37ec91364p-99L}};

// The polynomial is even in f, so the factor f gives the result its sign. The caller passes the
// square because the cosine needs it too.
template <Grouping grouping>
VORN_INLINE Pair sind_series(Pair f, Pair square) {
  return pair::mul(sum_series<grouping>(sind_poly, square), f);
}

template <Grouping grouping>
VORN_INLINE Pair cosd_series(Pair square) {
  // Evaluates 1 + f^2 * poly(f^2). The leading 1 enters exactly, and the sign of f has no effect.
  return pair::horner(square, 1.0f, sum_series<grouping>(cosd_poly, square));
}

// Below half a degree -----------------------------------------------------------------------------

[[gnu::noinline]] Quad sind_small(Rounding direction, Quad x) {
  // Zeros leave here too and keep their sign, so -0 gives -0, whereas -180 gives +0 through
  // sine_at.
  if (fp::magnitude_below<tiny_limit>(x)) return tiny_in_radians(direction, x);
  const Pair f = split(x);
  // f is split from the signed x, so to_quad needs no separate negation.
  return to_quad(sind_series<Grouping::by_parity>(f, pair::sqr(f)), direction);
}

[[gnu::noinline]] Quad cosd_small(Rounding direction, Quad x) {
  if (fp::magnitude_below<tiny_limit>(x)) return cos_tiny(direction, x);
  return to_quad(cosd_series<Grouping::by_term>(pair::sqr(split(x))), direction);
}

// From half a degree on ---------------------------------------------------------------------------

// A zero is +0, whatever the sign of the angle.
[[gnu::noinline]] Quad sine_at(DegreeNode node, Rounding direction, bool negate) {
  // The sine is negative in quadrants 2 and 3, and a negative angle flips that. For -210 degrees
  // the node is quadrant 2, offset 30: both signs are set, they cancel, and the result is +1/2.
  const bool negative = negate != node.quadrant.is_below_axis();
  if (node.offset == 0) return node.quadrant.is_odd() ? with_sign(negative, one) : zero;
  // Row 30 holds exactly 1/2, reached from 30, 150, 210 and 330 degrees. The axes have already
  // returned, so the other rows are irrational and must raise the flag.
  if (node.row() != 30) fp::raise_inexact();
  return to_quad(__libm128_sincosdq_table_90x[node.row()], direction, negative);
}

// The fraction is signed, since the whole part is the nearest degree: 29.75 gives node 30 and f =
// -0.25.
VORN_INLINE SinCos<Pair> sincos_of_fraction(const DegreeAngle& angle) {
  const Pair f = angle.fraction();
  const Pair square = pair::sqr(f);
  return {sind_series<Grouping::horner>(f, square), cosd_series<Grouping::horner>(square)};
}

VORN_INLINE Quad sine_beside(DegreeNode node, const SinCos<Pair>& rest, Rounding direction,
                             bool negate) {
  // On an axis the sum reduces to one term, so 180.25 degrees is simply -sind(0.25). The sign of
  // the quadrant has to be applied here.
  if (node.offset == 0) [[unlikely]] {
    return to_quad(node.quadrant.is_odd() ? rest.cos : rest.sin, direction,
                   negate != node.quadrant.is_below_axis());
  }
  // sine_of_sum already applies the quadrant's sign, so only the sign of the angle remains.
  return to_quad(sine_of_sum(__libm128_sincosdq_table_90x, node, rest), direction, negate);
}

Quad sindq(Rounding direction, Quad x) {
  if (fp::magnitude_below<fraction_limit>(x)) return sind_small(direction, x);
  if (!fp::is_finite(x)) [[unlikely]]
    return not_an_angle(x);

  // DegreeAngle requires a finite argument and drops its sign, which the calls below pass on as
  // the negation.
  const DegreeAngle angle(x);
  if (angle.is_whole()) return sine_at(angle.node(), direction, fp::sign_bit(x));
  return sine_beside(angle.node(), sincos_of_fraction(angle), direction, fp::sign_bit(x));
}

Quad cosdq(Rounding direction, Quad x) {
  if (fp::magnitude_below<fraction_limit>(x)) return cosd_small(direction, x);
  if (!fp::is_finite(x)) [[unlikely]]
    return not_an_angle(x);

  const DegreeAngle angle(x);
  // The cosine is the sine a right angle further on: 120 degrees is quadrant 1, offset 30, and
  // moves to quadrant 2, offset 30, giving -1/2. The cosine is even, so the sign of x is never
  // passed on.
  const DegreeNode ahead = angle.node().next_quadrant();
  if (angle.is_whole()) return sine_at(ahead, direction, false);
  return sine_beside(ahead, sincos_of_fraction(angle), direction, false);
}

// The same bits as the two above.
SinCos<Quad> sincosdq(Rounding direction, Quad x) {
  // Sharing the helpers of the single functions keeps the bits equal; another grouping of the
  // series here could round differently.
  if (fp::magnitude_below<fraction_limit>(x))
    return {sind_small(direction, x), cosd_small(direction, x)};
  if (!fp::is_finite(x)) [[unlikely]]
    return both(not_an_angle(x));

  const DegreeAngle angle(x);
  const DegreeNode node = angle.node();
  const DegreeNode ahead = node.next_quadrant();
  if (angle.is_whole())
    return {sine_at(node, direction, fp::sign_bit(x)), sine_at(ahead, direction, false)};

  // One evaluation of both series serves both results, as each addition needs the sine and the
  // cosine of the fraction.
  const SinCos<Pair> rest = sincos_of_fraction(angle);
  return {sine_beside(node, rest, direction, fp::sign_bit(x)),
          sine_beside(ahead, rest, direction, false)};
}

}  // namespace

VORN_EXPORT Quad __libm___sindq_ex(Quad x) { return in_frame<sindq>(x); }
VORN_ALIAS(__libm___sindq_e7, __libm___sindq_ex);

VORN_EXPORT Quad __libm___cosdq_ex(Quad x) { return in_frame<cosdq>(x); }
VORN_ALIAS(__libm___cosdq_e7, __libm___cosdq_ex);

// Both results are complete before either is stored.
VORN_EXPORT void __libm___sincosdq_ex(Quad x, Quad* sin_x, Quad* cos_x) {
  const SinCos<Quad> result = in_frame<sincosdq>(x);
  *sin_x = result.sin;
  *cos_x = result.cos;
}
VORN_ALIAS(__libm___sincosdq_e7, __libm___sincosdq_ex);

}  // namespace vorn::quad::circular
