/* Trigonometric functions. */
#ifndef VORN_TRIG_H
#define VORN_TRIG_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Radians, in float and double */

/* Degrees and multiples of pi, in float and double */

/* Long double */

VORN_END_DECLARATIONS

#endif
