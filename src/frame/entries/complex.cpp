#include <vorn/complex.h>

#include "frame/dispatch.h"

// Float and double

// Long double
