// The entry points of the powers and roots.
#include <vorn/power.h>

#include "frame/dispatch.h"

// Powers
VORN_DISPATCHED(pow, double(double, double), ex_e7_l9);
VORN_DISPATCHED(powf, float(float, float), ex_e7_l9);
VORN_FORWARDED(powl, long double(long double, long double));
VORN_DISPATCHED(powr, double(double, double), ex_l9);
VORN_DISPATCHED(powrf, float(float, float), ex_l9);

// Roots
VORN_FORWARDED(sqrt, double(double));
VORN_DISPATCHED(sqrtf, float(float), ex_e7);
VORN_FORWARDED(sqrtl, long double(long double));
VORN_FORWARDED(invsqrt, double(double));
VORN_FORWARDED(invsqrtf, float(float));
VORN_FORWARDED(invsqrtl, long double(long double));
VORN_DISPATCHED(cbrt, double(double), ex_e7_l9);
VORN_DISPATCHED(cbrtf, float(float), ex_e7_l9);
VORN_FORWARDED(cbrtl, long double(long double));
VORN_DISPATCHED(hypot, double(double, double), ex_e7);
VORN_DISPATCHED(hypotf, float(float, float), ex_e7);
VORN_FORWARDED(hypotl, long double(long double, long double));
VORN_DISPATCHED(pow2o3, double(double), ex_l9);
VORN_DISPATCHED(pow2o3f, float(float), ex_l9);
VORN_DISPATCHED(pow3o2, double(double), ex_l9);
VORN_DISPATCHED(pow3o2f, float(float), ex_l9);

// Compound interest
VORN_FORWARDED(compound, double(double, double));
VORN_FORWARDED(compoundf, float(float, float));
VORN_FORWARDED(annuity, double(double, double));
VORN_FORWARDED(annuityf, float(float, float));
