// The entry points of the complex functions.
#include <vorn/complex.h>

#include "frame/dispatch.h"
#include "frame/entries/complex.def"
