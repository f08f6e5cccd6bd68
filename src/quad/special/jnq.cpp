// The Bessel functions of the first kind. J(-n, x) = J(n, -x) = (-1)^n J(n, x).
#include <vorn/quad.h>

#include "quad/special/bessel.h"

namespace vorn::quad::special::bessel {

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

// Below twice the smallest normal number J1(x) = x/2 - x^3/16 + ... is subnormal, and x/2 is exact
// or a midpoint.
constexpr Quad subnormal_half_below = fp::pow2<Quad>(fp::Format<Quad>::min_exponent + 1);

// J1(x) for a tiny x: x/2 less one unit of the engine's 128 bits, which stands for x^3/16, far
// below them. It keeps a midpoint x/2 from rounding away from zero, and moves no other rounding.
VORN_INLINE Value tiny_j1(Value x) {
  const Value half = scale(x, -1);
  return Value::of(half.sign, half.exponent, half.fraction() - 1);
}

VORN_INLINE Value magnitude_of_first_kind(uint32_t order, Value magnitude, Quad x) {
  if (order >= 2) return high_order_j(order, magnitude);
  if (order == 1 && fp::magnitude_below<subnormal_half_below>(x)) return tiny_j1(magnitude);
  return low_order(Kind::first, order, magnitude);
}

VORN_INLINE Quad first_kind(int n, Quad x, Code underflow, Code negative_underflow) {
  const uint32_t order = order_of(n);
  const bool reflected = order % 2 != 0 && fp::sign_bit(x) != (n < 0);
  if (const auto result = settle(x, order == 0 ? j0_actions : jn_actions))
    return fp::negate_if(reflected && fp::is_zero(*result), *result);

  const Value j = negate_if(reflected, magnitude_of_first_kind(order, abs(unpack(x)), x));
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

}  // namespace vorn::quad::special::bessel
