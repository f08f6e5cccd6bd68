// The factors between degrees and radians.
#pragma once

#include "quad/multiword/pair.h"

namespace vorn::quad {

inline constexpr Pair radians_per_degree = {0x1.1df46a2529d3915cp-6L, 0x1.d8becdd290b89b2p-74L};
inline constexpr Pair degrees_per_radian = {0x1.ca5dc1a63c1f7b86p5L, 0x1.52ea6fe81a4afae6p-63L};

}  // namespace vorn::quad
