// |x|. The result goes through a multiplication by one, so a subnormal raises the denormal flag.
// In float and double that also quiets a NaN; in long double a NaN only loses its sign.
#include <vorn/exact.h>

#include "exact/helpers.h"
#include "exact/operands.h"

namespace vorn::exact {

VORN_EXPORT double __libm_fabs_ex(double x) { return fp::times_one(fp::abs(x)); }
VORN_ALIAS(__bwr_fabs, __libm_fabs_ex);

VORN_EXPORT float __libm_fabsf_ex(float x) { return fp::times_one(fp::abs(x)); }
VORN_ALIAS(__bwr_fabsf, __libm_fabsf_ex);

VORN_EXPORT long double __libm_fabsl_ex(long double x) {
  // The multiplication would leave no trace on a normal number.
  if (fp::is_normal(x) || fp::is_nan(x)) [[likely]]
    return fp::abs(x);
  return pass_on<Nans::quieted>(fp::abs(x));
}
VORN_ALIAS(__libm_fp_absolute_val_x87, __libm_fabsl_ex);

}  // namespace vorn::exact
