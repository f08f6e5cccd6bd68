/* What happens after a domain error, a pole, an overflow or an underflow. */
#ifndef VORN_ERRORS_H
#define VORN_ERRORS_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* The error mode:
 *
 *    3  (the default) at most sets errno
 *    2  may also replace the result
 *    1  may also call the hook
 *    0  as 1, but with the largest finite value for infinity, and a message after the hook
 *   -1  does nothing
 */
extern int _LIB_VERSIONVORN;

/* What a hook is shown. `type` is 1 for a domain error, 2 for a pole, 3 for an overflow, 4 for an
 * underflow and 5 for a total loss of significance. Nothing is read back. */
typedef struct libm_exception {
  int type;
  const char* name;
  double arg1, arg2, retval;
} libm_exception;

typedef struct libm_exceptionf {
  int type;
  const char* name;
  float arg1, arg2, retval;
} libm_exceptionf;

typedef struct libm_exceptionl {
  int type;
  const char* name;
  long double arg1, arg2, retval;
} libm_exceptionl;

/* Install the hook of a format; a null pointer restores the default. A hook that returns non-zero
 * has dealt with the error: no message is written and errno is not set. */
void __libm_setusermatherr(int (*hook)(libm_exception*)) VORN_NOTHROW;
void __libm_setusermatherrf(int (*hook)(libm_exceptionf*)) VORN_NOTHROW;
void __libm_setusermatherrl(int (*hook)(libm_exceptionl*)) VORN_NOTHROW;

/* The default hooks, which return 1, and the pointers to the hooks in use. */
VORN_FORMS(int(libm_exception*)) matherr, __libm_matherr, __libm_matherr_ex, *__libm_pmatherr;
VORN_FORMS(int(libm_exceptionf*)) matherrf, __libm_matherrf, __libm_matherrf_ex, *__libm_pmatherrf;
VORN_FORMS(int(libm_exceptionl*)) matherrl, __libm_matherrl, __libm_matherrl_ex, *__libm_pmatherrl;

/* Reports the error `code`, which also names the format of the three values. */
void __libm_error_support(const void* arg1, const void* arg2, void* result, int code) VORN_NOTHROW;

/* The same for values in registers; these return the result. The low 32 bits of the encoding of
 * `code` hold the error code. */
double __libm_error_support_wrapper_x64(double result, double arg1, double arg2, double code)
    VORN_NOTHROW;
float __libm_error_support_wrapper_x64f(float result, float arg1, float arg2, float code)
    VORN_NOTHROW;

/* Copies `units` 16-bit units, in ascending order. */
void __libm_copy_value(void* destination, const void* source, int units) VORN_NOTHROW;

VORN_END_DECLARATIONS

#endif
