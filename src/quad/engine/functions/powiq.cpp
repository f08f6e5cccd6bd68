// x^n by repeated squaring. Each squaring doubles the relative error, so the 15 guard bits keep the
// result within an ulp only until |n| nears 2^10.
#include <vorn/quad.h>

#include "quad/engine/engine.h"

namespace vorn::quad::engine {
namespace {

using namespace action;

constexpr Action to_zero = deliver(Constant::plus_zero);

constexpr Actions zeroth_power = {
    .plus_infinity = deliver(Constant::plus_one),
    .minus_infinity = deliver(Constant::plus_one),
    .plus_normal = deliver(Constant::plus_one),
    .minus_normal = deliver(Constant::plus_one),
    .plus_subnormal = deliver(Constant::plus_one),
    .minus_subnormal = deliver(Constant::plus_one),
    .plus_zero = deliver(Constant::plus_one),
    .minus_zero = deliver(Constant::plus_one),
};

// Indexed by whether n is negative, and then by whether it is odd.
constexpr Actions other_powers[2][2] = {
    {{.plus_infinity = return_x,
      .minus_infinity = negated(return_x),
      .plus_zero = return_x,
      .minus_zero = negated(return_x)},
     {.plus_infinity = return_x,
      .minus_infinity = return_x,
      .plus_zero = return_x,
      .minus_zero = return_x}},
    {{.plus_infinity = to_zero,
      .minus_infinity = to_zero,
      .plus_zero = fail(Code::powi_pole),
      .minus_zero = fail(Code::powi_pole)},
     {.plus_infinity = to_zero,
      .minus_infinity = negated(to_zero),
      .plus_zero = fail(Code::powi_pole),
      .minus_zero = fail(Code::powi_negative_pole)}},
};

bool is_huge(Value x) { return x.exponent > huge_exponent || x.exponent < -huge_exponent; }

// All factors lie on one side of 1, so a product or a base that is far out of range settles the
// outcome. Neither grows further, which keeps the exponents from wrapping round.
Value power(Value base, uint32_t count) {
  Value product = one;
  while (true) {
    if (count % 2 != 0) product = normalise(multiply(product, base));
    count /= 2;
    if (count == 0 || is_huge(product)) return product;
    base = normalise(square(base));
    if (is_huge(base)) return multiply(product, base);
  }
}

}  // namespace

VORN_EXPORT Quad __powiq(Quad x, int n) {
  if (const auto result = settle(x, n == 0 ? zeroth_power : other_powers[n < 0][n & 1]))
    return *result;
  const auto count = static_cast<uint32_t>(n);
  const Value result = n < 0 ? power(reciprocal(unpack(x)), -count) : power(unpack(x), count);
  if (result.is_negative())
    return pack(result, Code::powi_negative_underflow, Code::powi_negative_overflow);
  return pack(result, Code::powi_underflow, Code::powi_overflow);
}
VORN_ALIAS(__powi_eq, __powiq);

}  // namespace vorn::quad::engine
