// The special results of the binary128 functions, and their error entry.
#include "quad/support.h"

#include <vorn/errors.h>

#include "quad/words.h"

namespace vorn::quad {

// clang-format off
VORN_EXPORT constinit const Quad __libm128_const_q_table[20] = {
    default_nan,
    zero, -zero,
    one, -one,
    one, -zero,       // the ceiling of a fraction
    zero, -one,       // its floor
    infinity, -infinity,
    infinity, zero,   // e^x at the infinities
    -infinity, -zero,
    infinity, -one,   // e^x - 1 there
    min_subnormal, -min_subnormal,
    zero,
};
// clang-format on

VORN_EXPORT void __libm128_error_support(const void* arg1, const void* arg2, void* result,
                                         int code) {
  __libm_error_support(arg1, arg2, result, code);
}

}  // namespace vorn::quad
