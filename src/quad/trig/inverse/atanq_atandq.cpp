// atan x in binary128, in radians and in degrees: by a polynomial below 2^-6, and from there on by
// the table of angles.
#include <vorn/quad_trig.h>

#include "quad/trig/inverse/reduction.h"
#include "quad/trig/inverse/results.h"

namespace vorn::quad::inverse {
namespace {

// Below this the cubic term is dropped, and from huge_limit on the distance 1/x from pi/2.
template <Unit unit>
constexpr double tiny_limit = unit == Unit::radians ? 0x1p-57 : 0x1p-63;
constexpr double huge_limit = 0x1p115;

template <Unit unit>
[[gnu::noinline]] Quad atan_at_extremes(Rounding direction, Quad x) {
  if (fp::magnitude_below<tiny_limit<unit>>(x))
    return unit == Unit::radians ? just_short_of(x, direction) : tiny_in_degrees(x, direction);
  if (fp::is_nan(x)) return quieted(x);
  if (fp::is_infinite(x)) return exactly<unit>(quarter_turn, fp::sign_bit(x), direction);
  return nearly<unit>(quarter_turn, Side::short_of, fp::sign_bit(x), direction);
}

template <Unit unit>
Quad atanq(Rounding direction, Quad x) {
  if (!fp::magnitude_in<tiny_limit<unit>, huge_limit>(x)) [[unlikely]]
    return atan_at_extremes<unit>(direction, x);
  if (fp::magnitude_below<poly_07_limit>(x))
    return to_quad(in_unit<unit>(atan_small(x)), direction);

  const bool negative = fp::sign_bit(x);
  if (unit == Unit::degrees && is_unit(x)) return exactly<unit>(eighth_turn, negative, direction);

  const Pair z = split(with_sign(false, x));
  const Reduced angle = fp::magnitude_below<1.0>(x) ? reduce_shallow(z) : reduce_steep(z);
  return to_quad(in_unit<unit>(radians_of(angle)), direction, negative);
}

}  // namespace

VORN_EXPORT Quad __libm___atanq_ex(Quad x) { return in_frame<atanq<Unit::radians>>(x); }
VORN_ALIAS(__libm___atanq_e7, __libm___atanq_ex);

VORN_EXPORT Quad __libm___atandq_ex(Quad x) { return in_frame<atanq<Unit::degrees>>(x); }
VORN_ALIAS(__libm___atandq_e7, __libm___atandq_ex);

}  // namespace vorn::quad::inverse
