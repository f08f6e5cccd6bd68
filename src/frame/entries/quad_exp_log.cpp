#include <vorn/quad_exp_log.h>

#include "frame/dispatch.h"

// Exponentials and hyperbolic functions

// Logarithms and inverse hyperbolic functions

// Powers and roots
