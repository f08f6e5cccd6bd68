// The entry points of the error and gamma functions.
#include <vorn/error_gamma.h>

#include "frame/dispatch.h"
#include "frame/entries/error_gamma.def"
