/* Complex functions. */
#ifndef VORN_COMPLEX_H
#define VORN_COMPLEX_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Float and double */

/* Long double */

/* Binary128 */

VORN_END_DECLARATIONS

#endif
