// ln |gamma(x)| as the engine forms it for gamma(x), before it is rounded to binary128.
#pragma once

#include <optional>

#include "quad/engine/value.h"

namespace vorn::quad::special {

// big + rest, where big, the leading part of the logarithm's largest term, is exact. Neither is
// normalised.
struct WideLogGamma {
  engine::Value big;
  engine::Value rest;
};

// For finite x other than zero; none at the poles. *negative tells the sign of gamma(x).
std::optional<WideLogGamma> wide_log_gamma(Quad x, bool* negative);

}  // namespace vorn::quad::special
