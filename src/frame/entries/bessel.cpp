// The entry points of the Bessel functions.
#include <vorn/bessel.h>

#include "frame/dispatch.h"
#include "frame/entries/bessel.def"
