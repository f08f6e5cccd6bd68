#include <vorn/trig.h>

#include "frame/dispatch.h"

// Radians, in float and double

// Degrees and multiples of pi, in float and double

// Long double
