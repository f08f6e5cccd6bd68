/* Trigonometric functions and their inverses in binary128. */
#ifndef VORN_QUAD_TRIG_H
#define VORN_QUAD_TRIG_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Sine, cosine, tangent and cotangent */

/* Inverses */

VORN_END_DECLARATIONS

#endif
