// The cube root in binary128. With |x| = 8^q * m and m in [1, 8), one step of Newton's method
// doubles the digits of the 80-bit root c:
//
//   cbrt|x| = 2^q * (c + (m / c^2 - c) / 3)
#include <vorn/power.h>
#include <vorn/quad_exp_log.h>

#include "quad/explog/power/operands.h"

namespace vorn::quad::power {
namespace {

constexpr int root_bias = 5576;  // three times this makes every exponent positive

Quad cbrtq(Rounding direction, Quad x) {
  if (!is_regular(x)) [[unlikely]]
    return fp::is_nan(x) ? quieted(x) : x;
  signal_if_subnormal(x);

  const auto [significand, exponent] = split_normalised(x);
  const unsigned biased = exponent + 3 * root_bias;
  const Pair m = pair::scale(significand, 1 << biased % 3);

  const Pair root = pair::cbrt_step(m, __libm_cbrtl(m.hi));
  return to_quad(root, direction, fp::sign_bit(x), static_cast<int>(biased / 3) - root_bias);
}

}  // namespace

VORN_EXPORT Quad __libm___cbrtq_ex(Quad x) { return in_frame<cbrtq>(x); }
VORN_ALIAS(__libm___cbrtq_e7, __libm___cbrtq_ex);

}  // namespace vorn::quad::power
