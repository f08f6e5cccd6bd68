/* Operations whose results are exact, or rounded once. */
#ifndef VORN_EXACT_H
#define VORN_EXACT_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Rounding to integral values and to integers */

/* Sign, magnitude and difference */

/* Scaling, decomposition and neighbours */

/* Remainders */

/* Fused multiply-add */

VORN_END_DECLARATIONS

#endif
