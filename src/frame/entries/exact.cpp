// The entry points of the exact operations.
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
VORN_DISPATCHED(copysign, double(double, double), ex_e7);
VORN_DISPATCHED(copysignf, float(float, float), ex_e7);
VORN_DISPATCHED(fmax, double(double, double), ex_e7);
VORN_DISPATCHED(fmaxf, float(float, float), ex_e7);
VORN_DISPATCHED(fmin, double(double, double), ex_e7);
VORN_DISPATCHED(fminf, float(float, float), ex_e7);
VORN_DISPATCHED(maxmag, double(double, double), ex_l9);
VORN_DISPATCHED(maxmagf, float(float, float), ex_l9);
VORN_DISPATCHED(minmag, double(double, double), ex_l9);
VORN_DISPATCHED(minmagf, float(float, float), ex_l9);
VORN_DISPATCHED(fdim, double(double, double), ex_e7);
VORN_DISPATCHED(fdimf, float(float, float), ex_e7);

// Scaling, decomposition and neighbours
VORN_DISPATCHED(ldexp, double(double, int), ex_e7);
VORN_FORWARDED(ldexpf, float(float, int));
VORN_DISPATCHED(scalbn, double(double, int), ex_e7);
VORN_FORWARDED(scalbnf, float(float, int));
VORN_DISPATCHED(scalbln, double(double, long), ex_e7);
VORN_FORWARDED(scalblnf, float(float, long));
VORN_DISPATCHED(scalb, double(double, double), ex_e7);
VORN_FORWARDED(scalbf, float(float, float));
VORN_DISPATCHED(frexp, double(double, int*), ex_e7);
VORN_FORWARDED(frexpf, float(float, int*));
VORN_FORWARDED(frexpl, long double(long double, int*));
VORN_DISPATCHED(ilogb, int(double), ex_e7);
VORN_FORWARDED(ilogbf, int(float));
VORN_DISPATCHED(logb, double(double), ex_e7);
VORN_FORWARDED(logbf, float(float));
VORN_DISPATCHED(significand, double(double), ex_e7);
VORN_DISPATCHED(significandf, float(float), ex_e7);
VORN_DISPATCHED(modf, double(double, double*), ex_e7);
VORN_FORWARDED(modff, float(float, float*));
VORN_DISPATCHED(nextafter, double(double, double), ex_e7);
VORN_DISPATCHED(nextafterf, float(float, float), ex_e7);
VORN_DISPATCHED(nexttoward, double(double, long double), ex_e7);
VORN_DISPATCHED(nexttowardf, float(float, long double), ex_e7);

// Remainders
VORN_DISPATCHED(fmod, double(double, double), ex_e7);
VORN_DISPATCHED(fmodf, float(float, float), ex_e7);
VORN_DISPATCHED(remainder, double(double, double), ex_e7);
VORN_DISPATCHED(remainderf, float(float, float), ex_e7);
VORN_FORWARDED(remquo, double(double, double, int*));
VORN_FORWARDED(remquof, float(float, float, int*));

// Fused multiply-add
VORN_DISPATCHED(fma, double(double, double, double), ex_e7_l9);
VORN_DISPATCHED(fmaf, float(float, float, float), ex_e7_l9);
