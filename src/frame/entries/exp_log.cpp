// The entry points of the exponentials and logarithms.
#include <vorn/exp_log.h>

#include "frame/dispatch.h"
#include "frame/entries/exp_log.def"
