// asin x and acos x in binary128, in radians and in degrees.
//
// Below 2^-6 the arcsine is a polynomial, and the arccosine a right angle less that. From there on
// asin |x| = atan(|x| / sqrt(1 - x^2)) comes from the table of angles, and the arccosine from the
// reflected node, which keeps its relative precision as x nears 1.
#include <vorn/quad_trig.h>

#include "quad/trig/inverse/reduction.h"
#include "quad/trig/inverse/results.h"

namespace vorn::quad::inverse {
namespace {

// Below these the arcsine drops its cubic term, and the arccosine the linear one too.
template <Unit unit>
constexpr double asin_tiny_limit = unit == Unit::radians ? 0x1p-56 : 0x1p-65;
constexpr double acos_tiny_limit = 0x1p-115;

constexpr double steep_limit = 0x1.6a0ap-1;  // just above sin(pi/4)

// asin |x|, for 2^-6 <= |x| < 1. As a product, 1 - x^2 does not cancel.
VORN_INLINE Reduced reduce_sine(Quad x) {
  const Pair sine = split(with_sign(false, x));
  const Pair cosine_squared =
      pair::mul(pair::add_lesser(1.0L, sine), pair::resplit(pair::sub_lesser(1.0L, sine)));
  const Pair ratio = pair::mul(sine, pair::rcp(cosine_squared));
  const Pair tangent = pair::mul(ratio, pair::sqrt(cosine_squared));
  return fp::magnitude_below<steep_limit>(x) ? reduce_shallow(tangent) : reduce_steep(tangent);
}

VORN_INLINE bool is_half(Quad x) { return fp::magnitude_bits(x) == fp::bits(Quad{0.5}); }

// For |x| > 1 or a NaN.
VORN_RARE Quad not_a_sine(Error error, Quad x) {
  return fp::is_nan(x) ? quieted(x) : domain_error(error, x);
}

// Arcsine -----------------------------------------------------------------------------------------

template <Unit unit>
[[gnu::noinline]] Quad asin_at_extremes(Rounding direction, Quad x) {
  if (fp::magnitude_below<asin_tiny_limit<unit>>(x))
    return unit == Unit::radians ? just_beyond(x, direction) : tiny_in_degrees(x, direction);
  if (is_unit(x)) return exactly<unit>(quarter_turn, fp::sign_bit(x), direction);
  return not_a_sine(unit == Unit::radians ? Error::asin_domain : Error::asind_domain, x);
}

template <Unit unit>
Quad asinq(Rounding direction, Quad x) {
  if (!fp::magnitude_in<asin_tiny_limit<unit>, 1.0>(x)) [[unlikely]]
    return asin_at_extremes<unit>(direction, x);
  if (fp::magnitude_below<poly_07_limit>(x))
    return to_quad(in_unit<unit>(asin_small(x)), direction);

  const bool negative = fp::sign_bit(x);
  if (unit == Unit::degrees && is_half(x)) return with_sign(negative, 30);
  return to_quad(in_unit<unit>(radians_of(reduce_sine(x))), direction, negative);
}

// Arccosine ---------------------------------------------------------------------------------------

template <Unit unit>
[[gnu::noinline]] Quad acos_at_extremes(Rounding direction, Quad x) {
  const bool negative = fp::sign_bit(x);
  if (fp::is_zero(x)) return exactly<unit>(quarter_turn, false, direction);
  if (fp::magnitude_below<acos_tiny_limit>(x)) {
    signal_if_subnormal(x);
    return nearly<unit>(quarter_turn, negative ? Side::beyond : Side::short_of, false, direction);
  }
  if (is_unit(x)) return exactly<unit>(negative ? half_turn : no_turn, false, direction);
  return not_a_sine(unit == Unit::radians ? Error::acos_domain : Error::acosd_domain, x);
}

// In degrees the right angle enters exactly.
template <Unit unit>
VORN_INLINE Pair acos_small(Quad x) {
  const Pair arcsine = in_unit<unit>(asin_small(x));
  if constexpr (unit == Unit::degrees)
    return pair::sub_lesser(90.0L, arcsine);
  else
    return pair::sub_lesser(node_angle(right_angle_node), arcsine);
}

template <Unit unit>
Quad acosq(Rounding direction, Quad x) {
  if (!fp::magnitude_in<acos_tiny_limit, 1.0>(x)) [[unlikely]]
    return acos_at_extremes<unit>(direction, x);
  if (fp::magnitude_below<poly_07_limit>(x)) return to_quad(acos_small<unit>(x), direction);

  const bool negative = fp::sign_bit(x);
  if (unit == Unit::degrees && is_half(x)) return negative ? Quad{120} : Quad{60};

  const Reduced angle = reflected_if(negative, straight_angle_node, complement(reduce_sine(x)));
  return to_quad(in_unit<unit>(radians_of(angle)), direction);
}

}  // namespace

VORN_EXPORT Quad __libm___asinq_ex(Quad x) { return in_frame<asinq<Unit::radians>>(x); }
VORN_ALIAS(__libm___asinq_e7, __libm___asinq_ex);

VORN_EXPORT Quad __libm___asindq_ex(Quad x) { return in_frame<asinq<Unit::degrees>>(x); }
VORN_ALIAS(__libm___asindq_e7, __libm___asindq_ex);

VORN_EXPORT Quad __libm___acosq_ex(Quad x) { return in_frame<acosq<Unit::radians>>(x); }
VORN_ALIAS(__libm___acosq_e7, __libm___acosq_ex);

VORN_EXPORT Quad __libm___acosdq_ex(Quad x) { return in_frame<acosq<Unit::degrees>>(x); }
VORN_ALIAS(__libm___acosdq_e7, __libm___acosdq_ex);

}  // namespace vorn::quad::inverse
