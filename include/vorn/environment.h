/* The floating-point environment. libvorn defines the functions of <fenv.h>, and adds these.
 *
 * It keeps an environment in the first 8 bytes of a fenv_t, in a layout of its own: one that
 * libvorn saved must not be given to the system's library, nor the other way round. */
#ifndef VORN_ENVIRONMENT_H
#define VORN_ENVIRONMENT_H

#include <fenv.h>

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Make these exceptions trap, or stop them; both return those that trapped before. */
int feenableexcept(int excepts) VORN_NOTHROW;
int fedisableexcept(int excepts) VORN_NOTHROW;

/* The exceptions that trap. */
int fegetexcept(void) VORN_NOTHROW;

/* The rounding direction as FLT_ROUNDS numbers it. */
int __libm_flt_rounds(void) VORN_NOTHROW;

VORN_FORMS(int(fenv_t*)) __libm_fegetenv, __libm_fegetenv_ex;
VORN_FORMS(int(const fenv_t*)) __libm_fesetenv, __libm_fesetenv_ex;
VORN_FORMS(int(void)) __libm_fegetround, __libm_fegetround_ex;
VORN_FORMS(int(int)) __libm_fesetround, __libm_fesetround_ex;
VORN_FORMS(int(int)) __libm_feraiseexcept, __libm_feraiseexcept_ex;
VORN_FORMS(int(int)) __libm_fetestexcept, __libm_fetestexcept_ex;

VORN_END_DECLARATIONS

#endif
