/* libvorn: elementary, special and complex functions for x86-64, in four formats.
 *
 * This header can be included from C99 or C++17, before or after the system's <math.h>,
 * <complex.h>, <fenv.h> and <quadmath.h>. vorn/base.h explains the forms that a function has. */
#ifndef VORN_H
#define VORN_H

#include "vorn/bessel.h"
#include "vorn/complex.h"
#include "vorn/dispatch.h"
#include "vorn/environment.h"
#include "vorn/error_gamma.h"
#include "vorn/errors.h"
#include "vorn/exact.h"
#include "vorn/exp_log.h"
#include "vorn/fortran.h"
#include "vorn/hyperbolic.h"
#include "vorn/invtrig.h"
#include "vorn/power.h"
#include "vorn/predicates.h"
#include "vorn/quad.h"
#include "vorn/quad_exp_log.h"
#include "vorn/quad_trig.h"
#include "vorn/trig.h"

#endif
