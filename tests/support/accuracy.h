// Errors in units of the last place.
#pragma once

#include "support/registry.h"

namespace vorn::test {

// Infinity counts as the power of two that follows the largest finite value. A NaN that should be a
// number, or the reverse, is an infinite error. The last place is that of `scale` if that is
// larger.
double ulp_error(const Value& value, const Real& exact, const Real& scale = 0);

// The largest error among a call's outputs. Against a bound of `correctly_rounded` it is 0 or
// infinite.
double error_of(const Function& function, const Values& inputs, const Values& outputs,
                const Reals& exact, Rounding direction, double bound);

// Whether a function that keeps its unit parts gives some part beyond +-1 whose value lies inside
// (-1, 1): however it is rounded, such a part lies in [-1, 1], since both ends are numbers of every
// format, so an error within the bound does not excuse it.
bool leaves_unit_interval(const Function& function, const Values& outputs, const Reals& exact);

}  // namespace vorn::test
