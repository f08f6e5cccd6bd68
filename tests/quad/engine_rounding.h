// The binary128 engine rounds to nearest in every direction, and so do the functions built on it.
#pragma once

#include <vector>

#include "support/registry.h"

namespace vorn::test {

inline const std::vector<Exception> engine_rounding = {
    {Property::thresholds, "", "the binary128 engine rounds to nearest in every direction", true}};

// Just below the smallest normal number, as j1 and jn(1, x) are at 2^-16381 and erfcx of a huge x
// and a power can be, that rounding gives the number itself where a directed rounding would give
// the subnormal below it, and so no underflow.
inline const std::vector<Exception> engine_rounding_below_normal = {
    engine_rounding[0],
    {Property::underflow, "",
     "the binary128 engine rounds to nearest in every direction, also to the smallest normal "
     "number",
     true}};

}  // namespace vorn::test
