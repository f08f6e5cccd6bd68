// The entry points of the complex functions.
#include <vorn/complex.h>

#include "frame/dispatch.h"

// Float and double
VORN_DISPATCHED(cexp, vorn_complex_double(vorn_complex_double), ex_e9);
VORN_FORWARDED(cexp2, vorn_complex_double(vorn_complex_double));
VORN_FORWARDED(cexp2f, vorn_complex_float(vorn_complex_float));
VORN_FORWARDED(cexp10, vorn_complex_double(vorn_complex_double));
VORN_FORWARDED(cexp10f, vorn_complex_float(vorn_complex_float));
VORN_FORWARDED(clog, vorn_complex_double(vorn_complex_double));
VORN_FORWARDED(clogf, vorn_complex_float(vorn_complex_float));
VORN_FORWARDED(ccosh, vorn_complex_double(vorn_complex_double));
VORN_FORWARDED(ccoshf, vorn_complex_float(vorn_complex_float));
VORN_FORWARDED(csinh, vorn_complex_double(vorn_complex_double));
VORN_FORWARDED(csinhf, vorn_complex_float(vorn_complex_float));
VORN_FORWARDED(ctanh, vorn_complex_double(vorn_complex_double));
VORN_FORWARDED(ctanhf, vorn_complex_float(vorn_complex_float));
VORN_FORWARDED(cacos, vorn_complex_double(vorn_complex_double));
VORN_FORWARDED(cacosh, vorn_complex_double(vorn_complex_double));
VORN_FORWARDED(casinh, vorn_complex_double(vorn_complex_double));
VORN_FORWARDED(casinhf, vorn_complex_float(vorn_complex_float));
VORN_FORWARDED(catanh, vorn_complex_double(vorn_complex_double));
VORN_FORWARDED(catanhf, vorn_complex_float(vorn_complex_float));
VORN_FORWARDED(csqrt, vorn_complex_double(vorn_complex_double));
VORN_FORWARDED(csqrtf, vorn_complex_float(vorn_complex_float));

// Long double
VORN_FORWARDED(cargl, long double(vorn_complex_long_double));
VORN_FORWARDED(cexpl, vorn_complex_long_double(vorn_complex_long_double));
VORN_FORWARDED(cexp2l, vorn_complex_long_double(vorn_complex_long_double));
VORN_FORWARDED(cexp10l, vorn_complex_long_double(vorn_complex_long_double));
VORN_FORWARDED(clogl, vorn_complex_long_double(vorn_complex_long_double));
VORN_FORWARDED(ccoshl, vorn_complex_long_double(vorn_complex_long_double));
VORN_FORWARDED(csinhl, vorn_complex_long_double(vorn_complex_long_double));
VORN_FORWARDED(ctanhl, vorn_complex_long_double(vorn_complex_long_double));
VORN_FORWARDED(cacosl, vorn_complex_long_double(vorn_complex_long_double));
VORN_FORWARDED(casinhl, vorn_complex_long_double(vorn_complex_long_double));
VORN_FORWARDED(catanhl, vorn_complex_long_double(vorn_complex_long_double));
