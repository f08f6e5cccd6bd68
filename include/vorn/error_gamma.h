/* Error functions, the normal distribution and the gamma functions. */
#ifndef VORN_ERROR_GAMMA_H
#define VORN_ERROR_GAMMA_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Error functions and the normal distribution */

/* Log-gamma */

/* Gamma */

VORN_END_DECLARATIONS

#endif
