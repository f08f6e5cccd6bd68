#include <vorn/hyperbolic.h>

#include "frame/dispatch.h"

// Sine, cosine and tangent

// Inverses
