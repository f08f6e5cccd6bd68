// e^x in binary128, by the reduction and the tables of core.h.
#include <vorn/quad_exp_log.h>

#include "quad/explog/exp/core.h"
#include "quad/explog/exp/range.h"

namespace vorn::quad {
namespace {

Quad expq(Rounding direction, Quad x) {
  if (!in_window<0x1p-115, exp_underflow_limit>(x)) [[unlikely]]
    return exp_rare(direction, x, Error::exp_overflow, Error::exp_underflow);

  const auto [power, exponent] = exp_scaled(reduce_exp(x));
  return check_range(round_pair(power, direction, false, exponent), Error::exp_overflow,
                     Error::exp_underflow, x);
}

}  // namespace

VORN_EXPORT Quad __libm___expq_ex(Quad x) { return in_frame<expq>(x); }
VORN_ALIAS(__libm___expq_e7, __libm___expq_ex);

}  // namespace vorn::quad
