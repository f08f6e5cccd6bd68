// The sign of a binary128 value, cleared or copied.
#include <vorn/quad.h>

#include "quad/words.h"

namespace vorn::quad {

VORN_EXPORT Quad __fabsq(Quad x) {
  const Quad magnitude = __builtin_fabsf128(x);
  if (fp::is_normal(x)) [[likely]]
    return magnitude;
  signal_if_subnormal(x);
  return fp::is_nan(x) ? quieted(magnitude) : magnitude;
}

// A NaN is a bit pattern like any other here.
VORN_EXPORT Quad __copysignq(Quad x, Quad y) { return __builtin_copysignf128(x, y); }

}  // namespace vorn::quad
