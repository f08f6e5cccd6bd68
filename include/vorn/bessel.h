/* Bessel functions. */
#ifndef VORN_BESSEL_H
#define VORN_BESSEL_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

VORN_END_DECLARATIONS

#endif
