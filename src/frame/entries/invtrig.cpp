// The entry points of the inverse circular functions.
#include <vorn/invtrig.h>

#include "frame/dispatch.h"

// Arcsine and arccosine
VORN_DISPATCHED(asin, double(double), ex_l9);
VORN_DISPATCHED(asinf, float(float), ex_e7_l9);
VORN_FORWARDED(asinl, long double(long double));
VORN_DISPATCHED(acos, double(double), ex_l9);
VORN_DISPATCHED(acosf, float(float), ex_e7_l9);
VORN_FORWARDED(acosl, long double(long double));
VORN_DISPATCHED(asind, double(double), ex_e7);
VORN_FORWARDED(asindf, float(float));
VORN_DISPATCHED(acosd, double(double), ex_e7);
VORN_FORWARDED(acosdf, float(float));
VORN_DISPATCHED(asinpi, double(double), ex_l9);
VORN_DISPATCHED(asinpif, float(float), ex_l9);
VORN_DISPATCHED(acospi, double(double), ex_l9);
VORN_DISPATCHED(acospif, float(float), ex_l9);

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
