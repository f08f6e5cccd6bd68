// The entry points of the exponentials and logarithms.
#include <vorn/exp_log.h>

#include "frame/dispatch.h"

// Exponentials
VORN_DISPATCHED(exp, double(double), ex_e7_l9);
VORN_DISPATCHED(expf, float(float), ex_e7_l9);
VORN_FORWARDED(expl, long double(long double));
VORN_DISPATCHED(exp2, double(double), ex_e7_l9);
VORN_DISPATCHED(exp2f, float(float), ex_e7_l9);
VORN_FORWARDED(exp2l, long double(long double));
VORN_DISPATCHED(exp10, double(double), ex_e7);
VORN_DISPATCHED(exp10f, float(float), ex_e7);
VORN_FORWARDED(exp10l, long double(long double));
VORN_DISPATCHED(expm1, double(double), ex_e7_l9);
VORN_DISPATCHED(expm1f, float(float), ex_e7);

// Logarithms
VORN_DISPATCHED(log, double(double), ex_e7_l9);
VORN_DISPATCHED(logf, float(float), ex_e7_l9);
VORN_FORWARDED(logl, long double(long double));
VORN_DISPATCHED(log2, double(double), ex_e7_l9);
VORN_DISPATCHED(log2f, float(float), ex_e7_l9);
VORN_DISPATCHED(log10, double(double), ex_e7_l9);
VORN_DISPATCHED(log10f, float(float), ex_e7_l9);
VORN_DISPATCHED(log1p, double(double), ex_e7_l9);
VORN_DISPATCHED(log1pf, float(float), ex_e7);
VORN_FORWARDED(log1pl, long double(long double));
