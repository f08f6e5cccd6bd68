// The entry points of the frame: matherr and the floating-point environment.
#include <vorn/errors.h>

#include "frame/dispatch.h"
#include "frame/environment.h"

using vorn::frame::Environment;

#include "frame/entries/frame.def"
