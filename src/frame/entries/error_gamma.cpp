#include <vorn/error_gamma.h>

#include "frame/dispatch.h"

// Error functions and the normal distribution
VORN_FORWARDED(erf, double(double));
VORN_FORWARDED(erff, float(float));
VORN_FORWARDED(erfc, double(double));
VORN_FORWARDED(erfcf, float(float));

// Gamma
VORN_FORWARDED(tgamma, double(double));
VORN_FORWARDED(tgammaf, float(float));
