#include <vorn/complex.h>

#include "frame/dispatch.h"

// Float and double
VORN_FORWARDED(clog, vorn_complex_double(vorn_complex_double));

// Long double
VORN_FORWARDED(cargl, long double(vorn_complex_long_double));
VORN_FORWARDED(cexpl, vorn_complex_long_double(vorn_complex_long_double));
VORN_FORWARDED(cexp2l, vorn_complex_long_double(vorn_complex_long_double));
VORN_FORWARDED(cexp10l, vorn_complex_long_double(vorn_complex_long_double));
VORN_FORWARDED(clogl, vorn_complex_long_double(vorn_complex_long_double));
VORN_FORWARDED(ccoshl, vorn_complex_long_double(vorn_complex_long_double));
VORN_FORWARDED(csinhl, vorn_complex_long_double(vorn_complex_long_double));
VORN_FORWARDED(ctanhl, vorn_complex_long_double(vorn_complex_long_double));
