// Tests on the encoding of a double, exported beside the complex functions.
#include "complex/simple/predicates.h"

#include "complex/parts.h"

namespace vorn::complex {

VORN_EXPORT int __libm_internal_isinf(double x) { return fp::is_infinite(x); }
// The sign alone would not do, since zeros, finite numbers and NaNs carry a sign bit too.
VORN_EXPORT int __libm_internal_ispinf(double x) { return fp::is_infinite(x) && !fp::sign_bit(x); }
VORN_EXPORT int __libm_internal_isninf(double x) { return fp::is_infinite(x) && fp::sign_bit(x); }
VORN_EXPORT int __libm_internal_isnan(double x) { return fp::is_nan(x); }
VORN_EXPORT int __libm_internal_iszero(double x) { return fp::is_zero(x); }
// A comparison with 0 cannot tell the zeros apart, because -0.0 == 0.0, so the sign bit decides:
// -0.0 gives 0 here and 1 from the test below.
VORN_EXPORT int __libm_internal_isposzero(double x) { return fp::is_zero(x) && !fp::sign_bit(x); }
VORN_EXPORT int __libm_internal_isnegzero(double x) { return fp::is_zero(x) && fp::sign_bit(x); }
VORN_EXPORT int __libm_internal_isfinite(double x) { return fp::is_finite(x); }
// Unlike the test above, this one refuses both zeros.
VORN_EXPORT int __libm_internal_isnzfinite(double x) { return is_finite_nonzero(x); }

}  // namespace vorn::complex
