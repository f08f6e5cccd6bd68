// The Bessel functions of the second kind. Y(-n, x) = (-1)^n Y(n, x), except that the pole is minus
// infinity for every order.
#include <vorn/quad.h>

#include <algorithm>

#include "quad/special/bessel.h"

namespace vorn::quad::special::bessel {

namespace {

using namespace action;

constexpr Actions actions_with(Code of_negative, Code pole) {
  return {
      .plus_infinity = deliver(Constant::plus_zero),
      .minus_infinity = fail(of_negative),
      .minus_normal = fail(of_negative),
      .minus_subnormal = fail(of_negative),
      .plus_zero = fail(pole),
      .minus_zero = fail(pole),
  };
}

// For the orders 0 and 1, and for all others.
constexpr Actions y_actions[] = {
    actions_with(Code::y0_of_negative, Code::y0_pole),
    actions_with(Code::y1_of_negative, Code::y1_pole),
    actions_with(Code::yn_of_negative, Code::yn_pole),
};

VORN_INLINE Quad second_kind(int n, Quad x, Code overflow, Code negative_overflow) {
  const uint32_t order = order_of(n);
  const bool reflected = order % 2 != 0 && n < 0;
  if (const auto result = settle(x, y_actions[std::min(order, 2u)]))
    return fp::negate_if(reflected && fp::is_zero(*result), *result);

  const Value y = negate_if(reflected, order < 2 ? low_order(Kind::second, order, unpack(x))
                                                 : high_order_y(order, unpack(x)));
  return pack(y, Code::none, y.is_negative() ? negative_overflow : overflow);
}

}  // namespace

VORN_EXPORT Quad __y0q(Quad x) { return second_kind(0, x, Code::none, Code::none); }
VORN_EXPORT Quad __y1q(Quad x) { return second_kind(1, x, Code::none, Code::y1_overflow); }

VORN_EXPORT Quad __ynq(int n, Quad x) {
  return second_kind(n, x, Code::yn_overflow, Code::yn_negative_overflow);
}

}  // namespace vorn::quad::special::bessel
