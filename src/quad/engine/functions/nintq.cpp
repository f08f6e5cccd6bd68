// The nearest integer, with halfway cases away from zero.
#include <vorn/quad.h>

#include "quad/engine/engine.h"

namespace vorn::quad::engine {
namespace {

using namespace action;

// Settles infinities, zeros and subnormals from a table, the last as zeros of their own sign, and
// rounds normal numbers.
constexpr Actions nint_actions = {
    .plus_infinity = return_x,
    .minus_infinity = return_x,
    .plus_subnormal = deliver(Constant::plus_zero),
    .minus_subnormal = negated(deliver(Constant::plus_zero)),
    .plus_zero = return_x,
    .minus_zero = return_x,
};

}  // namespace

VORN_EXPORT Quad __nintq(Quad x) {
  if (const auto result = settle(x, nint_actions, Raise::off)) return *result;
  // The first bit dropped decides alone, so -2.5 becomes -3.
  const Integer nearest = round_to_integer(unpack(x), IntegerRule::ties_away);
  // Raised here because the kernel raises no flag.
  if (!nearest.exact) fp::raise_inexact();
  return pack(nearest.value, Raise::off);
}

}  // namespace vorn::quad::engine
