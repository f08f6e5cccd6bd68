#include <vorn/power.h>

#include "frame/dispatch.h"

// Powers

// Roots

// Compound interest
