#include <vorn/bessel.h>

#include "frame/dispatch.h"

// Of the first kind
VORN_FORWARDED(j0, double(double));
VORN_FORWARDED(j1, double(double));
VORN_FORWARDED(j0f, float(float));
VORN_FORWARDED(j1f, float(float));

// Of the second kind
VORN_FORWARDED(y0, double(double));
VORN_FORWARDED(y1, double(double));
VORN_FORWARDED(y0f, float(float));
VORN_FORWARDED(y1f, float(float));
