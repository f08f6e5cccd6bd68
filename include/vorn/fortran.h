/* The power helpers that compiled Fortran calls. */
#ifndef VORN_FORTRAN_H
#define VORN_FORTRAN_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

VORN_END_DECLARATIONS

#endif
