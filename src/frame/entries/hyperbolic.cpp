// The entry points of the hyperbolic functions and their inverses.
#include <vorn/hyperbolic.h>

#include "frame/dispatch.h"

// Sine, cosine and tangent
VORN_DISPATCHED(sinh, double(double), ex_e7_l9);
VORN_DISPATCHED(sinhf, float(float), ex_e7_l9);
VORN_FORWARDED(sinhl, long double(long double));
VORN_DISPATCHED(cosh, double(double), ex_e7_l9);
VORN_DISPATCHED(coshf, float(float), ex_e7_l9);
VORN_FORWARDED(coshl, long double(long double));
VORN_DISPATCHED(sinhcosh, void(double, double*, double*), ex_e7);
VORN_DISPATCHED(sinhcoshf, void(float, float*, float*), ex_e7);
VORN_FORWARDED(sinhcoshl, void(long double, long double*, long double*));
VORN_DISPATCHED(tanh, double(double), ex_e7_l9);
VORN_DISPATCHED(tanhf, float(float), ex_e7_l9);
VORN_FORWARDED(tanhl, long double(long double));

// Inverses
VORN_DISPATCHED(asinh, double(double), ex_e7_l9);
VORN_DISPATCHED(asinhf, float(float), ex_e7_l9);
VORN_DISPATCHED(acosh, double(double), ex_e7_l9);
VORN_DISPATCHED(acoshf, float(float), ex_e7_l9);
VORN_DISPATCHED(atanh, double(double), ex_e7_l9);
VORN_DISPATCHED(atanhf, float(float), ex_e7_l9);
VORN_FORWARDED(asinhl, long double(long double));
VORN_FORWARDED(acoshl, long double(long double));
VORN_FORWARDED(atanhl, long double(long double));
