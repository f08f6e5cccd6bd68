/* Exponentials, logarithms, powers and hyperbolic functions in binary128. */
#ifndef VORN_QUAD_EXP_LOG_H
#define VORN_QUAD_EXP_LOG_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Exponentials and hyperbolic functions */

/* Logarithms and inverse hyperbolic functions */

/* Powers and roots */

VORN_END_DECLARATIONS

#endif
