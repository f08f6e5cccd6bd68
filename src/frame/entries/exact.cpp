#include <vorn/exact.h>

#include "frame/dispatch.h"

// Rounding to integral values and to integers
VORN_DISPATCHED(ceil, double(double), ex_e7_y8);
VORN_DISPATCHED(ceilf, float(float), ex_e7_y8);
VORN_DISPATCHED(floor, double(double), ex_e7_y8);
VORN_DISPATCHED(floorf, float(float), ex_e7_y8);
VORN_DISPATCHED(trunc, double(double), ex_e7_y8);
VORN_FORWARDED(truncf, float(float));
VORN_DISPATCHED(round, double(double), ex_y8);
VORN_DISPATCHED(roundf, float(float), ex_y8);
VORN_DISPATCHED(rint, double(double), ex_y8);
VORN_DISPATCHED(rintf, float(float), ex_y8);
VORN_DISPATCHED(nearbyint, double(double), ex_e7_y8);
VORN_DISPATCHED(nearbyintf, float(float), ex_e7_y8);
VORN_FORWARDED(nearbyintl, long double(long double));
VORN_DISPATCHED(lrint, long(double), ex_e7);
VORN_DISPATCHED(lrintf, long(float), ex_e7);
VORN_DISPATCHED(llrint, long long(double), ex_e7);
VORN_DISPATCHED(llrintf, long long(float), ex_e7);
VORN_DISPATCHED(lround, long(double), ex_e7);
VORN_DISPATCHED(lroundf, long(float), ex_e7);
VORN_DISPATCHED(llround, long long(double), ex_e7);
VORN_DISPATCHED(llroundf, long long(float), ex_e7);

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
