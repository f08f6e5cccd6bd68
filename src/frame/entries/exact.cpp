// The entry points of the exact operations.
#include <vorn/exact.h>

#include "frame/dispatch.h"
#include "frame/entries/exact.def"
