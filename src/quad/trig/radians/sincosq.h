// The sine and cosine before they are rounded, from which the tangent and cotangent are made.
#pragma once

#include "quad/trig/circular.h"

namespace vorn::quad::circular {

// sin |x| and cos x, each within about 2^-124 of itself, for a finite |x| >= tiny_limit. To be
// called inside the frame.
SinCos<Pair> sincos_of_magnitude(Quad x);

}  // namespace vorn::quad::circular
