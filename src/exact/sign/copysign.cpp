// The magnitude of x with the sign of y. There is no arithmetic, and so no flag, except in
// __bwr_copysign.
#include <vorn/exact.h>

#include "fp/fp.h"

namespace vorn::exact {

VORN_EXPORT double __libm_copysign_ex(double x, double y) { return fp::copy_sign(x, y); }
VORN_ALIAS(__libm_copysign_e7, __libm_copysign_ex);

VORN_EXPORT double __bwr_copysign(double x, double y) {
  fp::evaluate(fp::times_one(y));
  return fp::copy_sign(fp::times_one(x), y);
}

VORN_EXPORT float __libm_copysignf_ex(float x, float y) { return fp::copy_sign(x, y); }
VORN_ALIAS(__libm_copysignf_e7, __libm_copysignf_ex);
VORN_ALIAS(__bwr_copysignf, __libm_copysignf_ex);

VORN_EXPORT long double copysignl(long double x, long double y) {
  constexpr auto sign = fp::Format<long double>::sign_mask;
  return fp::from_bits<long double>(fp::magnitude_bits(x) | (fp::bits(y) & sign));
}

}  // namespace vorn::exact
