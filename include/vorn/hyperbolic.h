/* Hyperbolic functions and their inverses. */
#ifndef VORN_HYPERBOLIC_H
#define VORN_HYPERBOLIC_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Sine, cosine and tangent */

/* Inverses */

VORN_END_DECLARATIONS

#endif
