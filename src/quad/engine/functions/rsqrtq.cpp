// 1/sqrt(x), correctly rounded unless it is very close to a midpoint. It always raises inexact.
#include <vorn/quad.h>

#include "quad/engine/engine.h"

namespace vorn::quad::engine {
namespace {

using namespace action;

constexpr Actions rsqrt_actions = {
    .plus_infinity = deliver(Constant::plus_zero),
    .minus_infinity = fail(Code::sqrt_of_negative),
    .minus_normal = fail(Code::sqrt_of_negative),
    .minus_subnormal = fail(Code::sqrt_of_negative),
    .plus_zero = fail(Code::rsqrt_pole),
    .minus_zero = fail(Code::rsqrt_negative_pole),
};

}  // namespace

VORN_EXPORT Quad __rsqrtq(Quad x) {
  if (const auto result = settle(x, rsqrt_actions)) return *result;
  return pack(reciprocal_sqrt(unpack(x)), Raise::on);
}

}  // namespace vorn::quad::engine
