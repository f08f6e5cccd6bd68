#include <vorn/exact.h>

#include "frame/dispatch.h"

// Rounding to integral values and to integers

// Sign, magnitude and difference
VORN_FORWARDED(fabs, double(double));
VORN_FORWARDED(fabsf, float(float));
VORN_FORWARDED(fabsl, long double(long double));

// Scaling, decomposition and neighbours
VORN_DISPATCHED(ldexp, double(double, int), ex_e7);
VORN_FORWARDED(ldexpf, float(float, int));
VORN_DISPATCHED(scalbn, double(double, int), ex_e7);
VORN_FORWARDED(scalbnf, float(float, int));
VORN_DISPATCHED(scalbln, double(double, long), ex_e7);
VORN_FORWARDED(scalblnf, float(float, long));
VORN_DISPATCHED(frexp, double(double, int*), ex_e7);
VORN_FORWARDED(frexpf, float(float, int*));
VORN_FORWARDED(frexpl, long double(long double, int*));

// Remainders

// Fused multiply-add
