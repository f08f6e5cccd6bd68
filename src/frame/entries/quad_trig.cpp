#include <vorn/quad_trig.h>

#include "frame/dispatch.h"

// Sine, cosine, tangent and cotangent

// Inverses
