// The entry points of the frame: matherr and the floating-point environment.
#include <vorn/errors.h>

#include "frame/dispatch.h"
#include "frame/environment.h"

using vorn::frame::Environment;

VORN_FORWARDED(matherr, int(libm_exception*));
VORN_FORWARDED(matherrf, int(libm_exceptionf*));
VORN_FORWARDED(matherrl, int(libm_exceptionl*));

VORN_FORWARDED(fegetenv, int(Environment*));
VORN_FORWARDED(fesetenv, int(const Environment*));
VORN_FORWARDED(fegetround, int());
VORN_FORWARDED(fesetround, int(int));
VORN_FORWARDED(feraiseexcept, int(int));
VORN_FORWARDED(fetestexcept, int(int));
