#include <vorn/invtrig.h>

#include "frame/dispatch.h"

// Arcsine and arccosine

// Arctangent
VORN_DISPATCHED(atan, double(double), ex_e7_l9);
VORN_DISPATCHED(atanf, float(float), ex_e7_l9);
VORN_FORWARDED(atanl, long double(long double));
VORN_DISPATCHED(atan2, double(double, double), ex_l9);
VORN_DISPATCHED(atan2f, float(float, float), ex_e7_l9);
VORN_FORWARDED(atan2l, long double(long double, long double));
VORN_FORWARDED(atand, double(double));
VORN_FORWARDED(atandf, float(float));
VORN_FORWARDED(atan2d, double(double, double));
VORN_FORWARDED(atan2df, float(float, float));
VORN_FORWARDED(atan2dl, long double(long double, long double));
VORN_FORWARDED(atand2, double(double, double));
VORN_FORWARDED(atand2f, float(float, float));
VORN_FORWARDED(atand2l, long double(long double, long double));

// Arctangent in multiples of pi
VORN_DISPATCHED(atanpi, double(double), ex_l9);
VORN_DISPATCHED(atanpif, float(float), ex_l9);
VORN_DISPATCHED(atan2pi, double(double, double), ex_l9);
VORN_DISPATCHED(atan2pif, float(float, float), ex_l9);
