#include <vorn/error_gamma.h>

#include "frame/dispatch.h"

// Error functions and the normal distribution

// Log-gamma

// Gamma
