/* Powers, roots and compound interest. */
#ifndef VORN_POWER_H
#define VORN_POWER_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Powers */

/* Roots */

/* Compound interest */

VORN_END_DECLARATIONS

#endif
