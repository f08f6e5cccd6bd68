// The entry points of the binary128 circular functions and their inverses.
#include <vorn/quad_trig.h>

#include "frame/dispatch.h"
#include "frame/entries/quad_trig.def"
