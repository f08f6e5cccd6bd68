#include <vorn/exp_log.h>

#include "frame/dispatch.h"

// Exponentials
VORN_DISPATCHED(exp, double(double), ex_e7_l9);
VORN_DISPATCHED(expf, float(float), ex_e7_l9);
VORN_FORWARDED(expl, long double(long double));

// Logarithms
