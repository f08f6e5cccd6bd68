// The entry points of the powers and roots.
#include <vorn/power.h>

#include "frame/dispatch.h"
#include "frame/entries/power.def"
