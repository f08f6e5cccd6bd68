#include <vorn/exact.h>

#include "frame/dispatch.h"

// Rounding to integral values and to integers

// Sign, magnitude and difference

// Scaling, decomposition and neighbours

// Remainders

// Fused multiply-add
