/* Inverse trigonometric functions. */
#ifndef VORN_INVTRIG_H
#define VORN_INVTRIG_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Arcsine and arccosine */

/* Arctangent */

/* Arctangent in multiples of pi */

VORN_END_DECLARATIONS

#endif
