// The entry points of the binary128 exponentials, logarithms, powers and hyperbolic functions.
#include <vorn/quad_exp_log.h>

#include "frame/dispatch.h"
#include "frame/entries/quad_exp_log.def"
