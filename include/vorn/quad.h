/* Exact operations, roots, integer powers and special functions in binary128. */
#ifndef VORN_QUAD_H
#define VORN_QUAD_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Exact operations and predicates */

/* Roots, remainders and powers */

/* Special functions */

VORN_END_DECLARATIONS

#endif
