// ln x = e * ln 2 - ln(g1 * g2 * g3) + ln(1 + r), as reduction.h has it, or next to 1 a series.
#include <vorn/quad_exp_log.h>

#include "quad/explog/log/classes.h"
#include "quad/explog/log/core.h"

namespace vorn::quad::logarithm {
namespace {

Quad logq(Rounding direction, Quad x) {
  if (!takes_tables(x)) [[unlikely]]
    return without_tables<log1p_outer, log1p_inner, Error::log_pole, Error::log_domain>(direction,
                                                                                        x);
  return to_quad(log_core(decompose_any(x)), direction);
}

}  // namespace

VORN_EXPORT Quad __libm___logq_ex(Quad x) { return in_frame<logq>(x); }
VORN_ALIAS(__libm___logq_e7, __libm___logq_ex);

}  // namespace vorn::quad::logarithm
