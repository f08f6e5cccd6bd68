// The program's error hooks. The pointers start at the __libm_ names, so that a program's own
// `matherr` is called only if it is installed.
#include <vorn/errors.h>

#include "fp/attributes.h"

int (*__libm_pmatherr)(libm_exception*) = __libm_matherr;
int (*__libm_pmatherrf)(libm_exceptionf*) = __libm_matherrf;
int (*__libm_pmatherrl)(libm_exceptionl*) = __libm_matherrl;

VORN_EXPORT int __libm_matherr_ex(libm_exception*) { return 1; }
VORN_EXPORT int __libm_matherrf_ex(libm_exceptionf*) { return 1; }
VORN_EXPORT int __libm_matherrl_ex(libm_exceptionl*) { return 1; }

VORN_EXPORT void __libm_setusermatherr(int (*hook)(libm_exception*)) {
  __libm_pmatherr = hook ? hook : __libm_matherr;
}

VORN_EXPORT void __libm_setusermatherrf(int (*hook)(libm_exceptionf*)) {
  __libm_pmatherrf = hook ? hook : __libm_matherrf;
}

VORN_EXPORT void __libm_setusermatherrl(int (*hook)(libm_exceptionl*)) {
  __libm_pmatherrl = hook ? hook : __libm_matherrl;
}
