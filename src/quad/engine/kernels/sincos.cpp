// The sine and cosine of a reduced angle. Both polynomials run in -r^2, which makes all their
// coefficients positive; the quadrant chooses between them and gives the sign.
#include "quad/engine/kernel_exports.h"
#include "quad/engine/kernels.h"
#include "quad/engine/kernels/sincos_tables.h"

namespace vorn::quad::engine {
namespace {

// sin(r + quadrant * pi/2)
Value sine_in_quadrant(Value r, uint64_t quadrant) {
  const bool odd = quadrant % 2 != 0;
  const Value sum = evaluate(odd ? cos_fit : sin_fit, negate(square(r)));
  return negate_if((quadrant & 2) != 0, odd ? sum : multiply(r, sum));
}

}  // namespace

Value sin(const ReducedAngle& angle) { return sine_in_quadrant(angle.radians, angle.quadrant); }

SineAndCosine sincos(const ReducedAngle& angle) {
  const Value cosine = sine_in_quadrant(angle.radians, angle.quadrant + 1);
  return {sin(angle), cosine.high == 0 ? abs(cosine) : cosine};
}

VORN_EXPORT int64_t __xnum_ux_sincos(Value* x, int64_t octants, int64_t flags, Value* results) {
  const ReducedAngle angle = (flags & circular::in_degrees) != 0 ? reduce_degrees(*x, octants)
                                                                 : reduce_radians(*x, octants);
  if ((flags & ~circular::in_degrees) == circular::sine_and_cosine) {
    const auto [sine, cosine] = sincos(angle);
    results[0] = sine;
    results[1] = cosine;
    return angle.exact_degrees != 0;
  }
  results[0] = sin(angle);
  const bool is_half = angle.exact_degrees == 30 && angle.quadrant % 2 == 0;
  return angle.exact_degrees != 0 && !is_half;
}

}  // namespace vorn::quad::engine
