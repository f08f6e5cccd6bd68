// The entry points of the circular functions.
#include <vorn/trig.h>

#include "frame/dispatch.h"

// Radians, in float and double
VORN_DISPATCHED(sin, double(double), ex_e7_y8_l9);
VORN_DISPATCHED(sinf, float(float), ex_e7_l9);
VORN_DISPATCHED(cos, double(double), ex_e7_y8_l9);
VORN_DISPATCHED(cosf, float(float), ex_e7_l9);
VORN_DISPATCHED(sincos, void(double, double*, double*), ex_e7);
VORN_DISPATCHED(sincosf, void(float, float*, float*), ex_e7);
VORN_DISPATCHED(tan, double(double), ex_e7_l9);
VORN_DISPATCHED(tanf, float(float), ex_e7_l9);
VORN_FORWARDED(cot, double(double));
VORN_FORWARDED(cotf, float(float));

// Degrees and multiples of pi, in float and double
VORN_DISPATCHED(sinpi, double(double), ex_l9);
VORN_DISPATCHED(sinpif, float(float), ex_l9);
VORN_DISPATCHED(cospi, double(double), ex_l9);
VORN_DISPATCHED(cospif, float(float), ex_l9);
VORN_DISPATCHED(sincospi, void(double, double*, double*), ex_l9);
VORN_DISPATCHED(sincospif, void(float, float*, float*), ex_l9);
VORN_DISPATCHED(sind, double(double), ex_e7);
VORN_DISPATCHED(sindf, float(float), ex_e7);
VORN_DISPATCHED(cosd, double(double), ex_e7);
VORN_DISPATCHED(cosdf, float(float), ex_e7);
VORN_DISPATCHED(sincosd, void(double, double*, double*), ex_e7);
VORN_DISPATCHED(sincosdf, void(float, float*, float*), ex_e7);
VORN_DISPATCHED(tand, double(double), ex_e7);
VORN_DISPATCHED(tandf, float(float), ex_e7);
VORN_DISPATCHED(cotd, double(double), ex_e7);
VORN_DISPATCHED(cotdf, float(float), ex_e7);
VORN_DISPATCHED(tanpi, double(double), ex_l9);
VORN_DISPATCHED(tanpif, float(float), ex_l9);

// Long double
VORN_FORWARDED(sinl, long double(long double));
VORN_FORWARDED(cosl, long double(long double));
VORN_FORWARDED(sincosl, void(long double, long double*, long double*));
VORN_FORWARDED(tanl, long double(long double));
VORN_FORWARDED(sindl, long double(long double));
VORN_FORWARDED(cosdl, long double(long double));
VORN_FORWARDED(sincosdl, void(long double, long double*, long double*));
