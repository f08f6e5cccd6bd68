// The square root, correctly rounded in the caller's direction, as IEEE has its basic operations.
#include <vorn/quad.h>

#include "quad/engine/engine.h"

namespace vorn::quad::engine {
namespace {

using namespace action;

constexpr Actions sqrt_actions = {
    .plus_infinity = return_x,
    .minus_infinity = fail(Code::sqrt_of_negative),
    .minus_normal = fail(Code::sqrt_of_negative),
    .minus_subnormal = fail(Code::sqrt_of_negative),
    .plus_zero = return_x,
    .minus_zero = return_x,
};

}  // namespace

VORN_EXPORT Quad __sqrtq(Quad x) {
  if (const auto result = settle(x, sqrt_actions)) return *result;
  const auto [root, exact] = sqrt_in_caller_direction(unpack(x));
  return pack(root, unless_exact(exact));
}

}  // namespace vorn::quad::engine
