// The entry points of the Bessel functions.
#include <vorn/bessel.h>

#include "frame/dispatch.h"

// Of the first kind
VORN_FORWARDED(j0, double(double));
VORN_FORWARDED(j1, double(double));
VORN_FORWARDED(j0f, float(float));
VORN_FORWARDED(j1f, float(float));
VORN_FORWARDED(jn, double(int, double));
VORN_FORWARDED(jnf, float(int, float));

// Of the second kind
VORN_FORWARDED(y0, double(double));
VORN_FORWARDED(y1, double(double));
VORN_FORWARDED(y0f, float(float));
VORN_FORWARDED(y1f, float(float));
VORN_FORWARDED(yn, double(int, double));
VORN_FORWARDED(ynf, float(int, float));
