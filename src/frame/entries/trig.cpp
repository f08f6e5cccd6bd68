// The entry points of the circular functions.
#include <vorn/trig.h>

#include "frame/dispatch.h"
#include "frame/entries/trig.def"
