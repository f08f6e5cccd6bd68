// Errors in units of the last place.
#pragma once

#include "support/registry.h"

namespace vorn::test {

// Infinity counts as the power of two that follows the largest finite value. A NaN that should be a
// number, or the reverse, is an infinite error. The last place is that of `scale` if that is
// larger.
double ulp_error(const Value& value, const Real& exact, const Real& scale = 0);

// The largest error among a call's outputs. Against a bound of `correctly_rounded` it is 0 or
// infinite. It is infinite too where a complex function that keeps its unit parts gives a part
// beyond +-1 whose value lies inside (-1, 1).
double error_of(const Function& function, const Values& inputs, const Values& outputs,
                const Reals& exact, Rounding direction, double bound);

}  // namespace vorn::test
