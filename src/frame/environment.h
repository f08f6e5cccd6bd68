// The environment functions as the library sees them. Callers get them from <fenv.h>.
#pragma once

#include <vorn/base.h>

#include "fp/bits.h"

namespace vorn::frame {

// The first 8 bytes of a fenv_t.
struct Environment {
  uint16_t x87_control;
  uint16_t x87_status;
  uint32_t mxcsr;
};

}  // namespace vorn::frame

VORN_BEGIN_DECLARATIONS

VORN_FORMS(int(vorn::frame::Environment*)) fegetenv, __libm_fegetenv, __libm_fegetenv_ex;
VORN_FORMS(int(const vorn::frame::Environment*)) fesetenv, __libm_fesetenv, __libm_fesetenv_ex;
VORN_FORMS(int()) fegetround, __libm_fegetround, __libm_fegetround_ex;
VORN_FORMS(int(int)) fesetround, __libm_fesetround, __libm_fesetround_ex;
VORN_FORMS(int(int)) feraiseexcept, __libm_feraiseexcept, __libm_feraiseexcept_ex;
VORN_FORMS(int(int)) fetestexcept, __libm_fetestexcept, __libm_fetestexcept_ex;

VORN_END_DECLARATIONS
