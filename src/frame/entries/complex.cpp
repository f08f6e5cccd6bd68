#include <vorn/complex.h>

#include "frame/dispatch.h"

// Float and double
VORN_FORWARDED(clog, vorn_complex_double(vorn_complex_double));

// Long double
VORN_FORWARDED(cargl, long double(vorn_complex_long_double));
