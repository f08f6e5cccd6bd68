// What the inverses of erf return: erfinv(w) itself, or sqrt(2) erfinv(w), the quantile of the
// standard normal distribution.
#pragma once

#include <cstdint>

namespace vorn::special::erf {

enum class Quantile : uint8_t { erf, normal };

}  // namespace vorn::special::erf
