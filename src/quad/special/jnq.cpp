// The Bessel functions of the first kind. J(-n, x) = J(n, -x) = (-1)^n J(n, x).
#include <vorn/quad.h>

#include "quad/special/bessel.h"

namespace vorn::ux::bessel {
namespace {

using namespace action;

constexpr Actions j0_actions = {
    .plus_infinity = deliver(Constant::plus_zero),
    .minus_infinity = deliver(Constant::plus_zero),
    .plus_subnormal = deliver(Constant::plus_one),
    .minus_subnormal = deliver(Constant::plus_one),
    .plus_zero = deliver(Constant::plus_one),
    .minus_zero = deliver(Constant::plus_one),
};

// For every other order. The zeros get their signs afterwards.
constexpr Actions jn_actions = {
    .plus_infinity = deliver(Constant::plus_zero),
    .minus_infinity = deliver(Constant::plus_zero),
    .plus_zero = deliver(Constant::plus_zero),
    .minus_zero = deliver(Constant::plus_zero),
};

VORN_INLINE Quad first_kind(int n, Quad x, Code underflow, Code negative_underflow) {
  const uint32_t order = order_of(n);
  const bool reflected = order % 2 != 0 && fp::sign_bit(x) != (n < 0);
  if (const auto result = settle(x, order == 0 ? j0_actions : jn_actions))
    return fp::negate_if(reflected && fp::is_zero(*result), *result);

  const Value magnitude = abs(unpack(x));
  const Value j = negate_if(reflected, order < 2 ? low_order(Kind::first, order, magnitude)
                                                 : high_order_j(order, magnitude));
  return pack(j, j.is_negative() ? negative_underflow : underflow, Code::none);
}

}  // namespace

VORN_EXPORT Quad __j0q(Quad x) { return first_kind(0, x, Code::none, Code::none); }

VORN_EXPORT Quad __j1q(Quad x) {
  return first_kind(1, x, Code::j1_underflow, Code::j1_negative_underflow);
}

VORN_EXPORT Quad __jnq(int n, Quad x) {
  return first_kind(n, x, Code::jn_underflow, Code::jn_negative_underflow);
}

}  // namespace vorn::ux::bessel
