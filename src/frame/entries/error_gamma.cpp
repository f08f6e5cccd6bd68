// The entry points of the error and gamma functions.
#include <vorn/error_gamma.h>

#include "frame/dispatch.h"

// Error functions and the normal distribution
VORN_FORWARDED(erf, double(double));
VORN_FORWARDED(erff, float(float));
VORN_FORWARDED(erfc, double(double));
VORN_FORWARDED(erfcf, float(float));
VORN_FORWARDED(erfcx, double(double));
VORN_FORWARDED(erfcxf, float(float));
VORN_FORWARDED(cdfnorm, double(double));
VORN_FORWARDED(cdfnormf, float(float));
VORN_FORWARDED(erfinv, double(double));
VORN_FORWARDED(erfinvf, float(float));
VORN_FORWARDED(erfcinvf, float(float));
VORN_FORWARDED(cdfnorminv, double(double));
VORN_FORWARDED(cdfnorminvf, float(float));

// Gamma
VORN_FORWARDED(tgamma, double(double));
VORN_FORWARDED(tgammaf, float(float));
