// 1 / sqrt(x) in binary128. With x = 4^h * m and m in [1, 4), one step of Newton's method doubles
// the digits of the 80-bit value c:
//
//   1 / sqrt(x) = 2^-h * (c - c * (m * c^2 - 1) / 2)
//
// Every computed result counts as inexact, and no error is reported.
#include <vorn/power.h>
#include <vorn/quad_exp_log.h>

#include "quad/explog/power/operands.h"

namespace vorn::quad::power {
namespace {

VORN_RARE Quad invsqrt_rare(Quad x) {
  if (fp::is_nan(x)) return quieted(x);
  if (fp::is_zero(x)) {
    fp::raise_divide_by_zero();
    return with_sign(fp::sign_bit(x), infinity);
  }
  return fp::sign_bit(x) ? invalid_operation() : zero;
}

Quad invsqrtq(Rounding direction, Quad x) {
  if (!is_regular(x) || fp::sign_bit(x)) [[unlikely]]
    return invsqrt_rare(x);
  signal_if_subnormal(x);

  const auto [significand, exponent] = split_normalised(x);
  const Pair m = pair::scale(significand, 1 + (exponent & 1));

  const Pair root = pair::rsqrt_step(m, __libm_invsqrtl(m.hi));
  fp::raise_inexact();
  return to_quad(root, direction, false, -(exponent >> 1));
}

}  // namespace

VORN_EXPORT Quad __libm___invsqrtq_ex(Quad x) { return in_frame<invsqrtq>(x); }
VORN_ALIAS(__libm___invsqrtq_e7, __libm___invsqrtq_ex);

}  // namespace vorn::quad::power
