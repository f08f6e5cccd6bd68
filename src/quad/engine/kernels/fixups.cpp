// The special cases of the power and the arctangent that depend on more than the classes of the
// operands, or that a list of actions cannot express.
#include "quad/engine/engine.h"
#include "quad/engine/kernel_exports.h"

namespace vorn::quad::engine {
namespace {

struct Classes {
  Class x;
  Class y;
};

// The class of x sits in bits 4 to 7 and that of y in bits 0 to 3; bits above them are ignored.
Classes split_classes(uint64_t classes) { return {Class(classes >> 4 & 15), Class(classes & 15)}; }

bool is_unit(Value x) { return abs(x) == one; }

// Covers powers that hang on the parity of y, on |x| against 1, or on y being 1/2. An empty return
// means that none of these cases applied.
std::optional<Quad> dependent_power(Classes classes, Value x, Quad y, bool y_is_odd) {
  const auto infinity_or_zero = [](bool grows) { return grows ? fp::infinity<Quad> : Quad{}; };
  if (classes.x == Class::minus_zero && classes.y == Class::plus_normal)
    return fp::negate_if(y_is_odd, Quad{});
  if (classes.x == Class::minus_infinity && is_normal(classes.y))
    return fp::negate_if(y_is_odd, infinity_or_zero(!is_negative(classes.y)));
  if (is_normal(classes.x) && is_infinite(classes.y)) {
    if (is_unit(x)) return value_of(Constant::plus_one);
    // Fractions lie in [1/2, 1), so an exponent of 0 or less means |x| < 1. With y = -infinity, x
    // = 1/2 makes both sides true and gives infinity, while x = 2, whose exponent is 2, gives 0.
    return infinity_or_zero(is_negative(classes.y) == (x.exponent <= 0));
  }
  if (classes.x == Class::plus_normal && fp::bits(y) == fp::bits(fp::pow2<Quad>(-1))) {
    const auto [root, exact] = sqrt_for_packing(x);
    return pack(root, unless_exact(exact));
  }
  return std::nullopt;
}

Quad amended_power(Quad result, Classes classes, Value x, Quad y, bool y_is_odd) {
  if (classes.x == Class::minus_zero && classes.y == Class::minus_normal)
    return fp::negate_if(y_is_odd, result);
  if (is_zero(classes.x) && is_nan(classes.y)) return quieten(y);
  if (classes.x != Class::plus_normal) return result;
  // Only +1 passes is_unit here, as the class is plus_normal: 1^NaN becomes 1, while -1 has
  // already left with its result unchanged.
  if (is_nan(classes.y)) return is_unit(x) ? value_of(Constant::plus_one) : quieten(y);
  // So small a y leaves the power close to 1 but not equal to it, so only the flag is added.
  if (is_subnormal(classes.y) && !is_unit(x)) fp::raise_inexact();
  return result;
}

// Whether the angle of a point is a multiple of 45 degrees other than 0 because of a zero or an
// infinity.
bool is_special_angle(Class ordinate, Class abscissa) {
  // An abscissa of +infinity with a finite ordinate ends up false below, since its angle is 0.
  if (is_infinite(ordinate) || abscissa == Class::minus_infinity) return true;
  return is_zero(ordinate) ? is_negative(abscissa) : is_zero(abscissa);
}

// The magnitude of the angle, where both coordinates are infinite or both are zero.
Constant angle_of_corner(Class abscissa, bool in_radians) {
  switch (abscissa) {
    case Class::plus_infinity:
      return in_radians ? Constant::quarter_pi : Constant::degrees_45;
    case Class::minus_infinity:
      return in_radians ? Constant::three_quarters_pi : Constant::degrees_135;
    case Class::minus_zero:
      return in_radians ? Constant::pi : Constant::degrees_180;
    default:
      return Constant::plus_zero;
  }
}

}  // namespace

VORN_EXPORT int64_t __xnum_tarvo_pow_fixup(int64_t classes, Quad* result, const Quad* /*x*/,
                                           const Value* unpacked_x, const Quad* y,
                                           Value* /*scratch*/, Parity y_parity) {
  const bool y_is_odd = y_parity == Parity::odd;
  // With the bit set, *result is read and amended. With it clear, *result is written only if a
  // dependent power exists, and the returned classes then carry the bit.
  if ((classes & delivered) != 0) {
    *result = amended_power(*result, split_classes(classes), *unpacked_x, *y, y_is_odd);
    return classes;
  }
  const auto power = dependent_power(split_classes(classes), *unpacked_x, *y, y_is_odd);
  if (!power) return classes;
  *result = *power;
  return classes | delivered;
}

VORN_EXPORT void __xnum_tarvo_atan_fixup(uint64_t classes, Quad* result, int64_t in_radians,
                                         int64_t two_operands) {
  // A lone operand gets the abscissa plus_normal, so it can never form a corner.
  const auto [ordinate, abscissa] =
      two_operands != 0 ? split_classes(classes) : Classes{Class(classes & 15), Class::plus_normal};
  if (is_nan(ordinate) || is_nan(abscissa)) return;
  // Nonzero multiples of pi/4 are irrational, hence inexact in radians though exact in degrees.
  // Angles that are not corners get only the flag here, and their result stays untouched.
  if (in_radians != 0 && is_special_angle(ordinate, abscissa)) fp::raise_inexact();
  if ((is_infinite(ordinate) && is_infinite(abscissa)) || (is_zero(ordinate) && is_zero(abscissa)))
    *result =
        fp::negate_if(is_negative(ordinate), value_of(angle_of_corner(abscissa, in_radians != 0)));
}

VORN_EXPORT void __xnum_d_tarvo_order_fixup() {}

VORN_EXPORT const int __xnum_ux_inv_hyper_stub = 0;
VORN_EXPORT const int __xnum_ux_cbrt_stub = 0;

}  // namespace vorn::quad::engine
