// The entry points of the hyperbolic functions and their inverses.
#include <vorn/hyperbolic.h>

#include "frame/dispatch.h"
#include "frame/entries/hyperbolic.def"
