#include <vorn/power.h>

#include "frame/dispatch.h"

// Powers

// Roots
VORN_FORWARDED(sqrt, double(double));
VORN_DISPATCHED(sqrtf, float(float), ex_e7);
VORN_FORWARDED(sqrtl, long double(long double));
VORN_FORWARDED(invsqrt, double(double));
VORN_FORWARDED(invsqrtf, float(float));
VORN_FORWARDED(invsqrtl, long double(long double));

// Compound interest
