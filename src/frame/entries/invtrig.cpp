#include <vorn/invtrig.h>

#include "frame/dispatch.h"

// Arcsine and arccosine

// Arctangent

// Arctangent in multiples of pi
