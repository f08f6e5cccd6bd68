#include <vorn/bessel.h>

#include "frame/dispatch.h"
