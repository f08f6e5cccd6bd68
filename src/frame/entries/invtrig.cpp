// The entry points of the inverse circular functions.
#include <vorn/invtrig.h>

#include "frame/dispatch.h"
#include "frame/entries/invtrig.def"
