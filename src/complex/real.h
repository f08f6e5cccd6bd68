// The real functions under one name for double and long double, for the templates of this family.
//
// Each is the library's own entry, so it is dispatched and reports its errors as it always does.
#pragma once

#include <vorn/exp_log.h>
#include <vorn/hyperbolic.h>
#include <vorn/invtrig.h>
#include <vorn/trig.h>

#include "fp/attributes.h"

namespace vorn::complex::real {

// The argument's type alone picks the overload: a float promotes to double, while an integer fits
// both overloads equally well and does not compile.
VORN_INLINE double exp(double x) { return __libm_exp(x); }
VORN_INLINE double exp2(double x) { return __libm_exp2(x); }
VORN_INLINE double exp10(double x) { return __libm_exp10(x); }
VORN_INLINE long double exp(long double x) { return __libm_expl(x); }
VORN_INLINE long double exp2(long double x) { return __libm_exp2l(x); }
VORN_INLINE long double exp10(long double x) { return __libm_exp10l(x); }

VORN_INLINE double sin(double x) { return __libm_sin(x); }
VORN_INLINE double cos(double x) { return __libm_cos(x); }
VORN_INLINE double tan(double x) { return __libm_tan(x); }
VORN_INLINE long double sin(long double x) { return __libm_sinl(x); }
VORN_INLINE long double cos(long double x) { return __libm_cosl(x); }
VORN_INLINE long double tan(long double x) { return __libm_tanl(x); }

// sinh and cosh stay finite slightly past the point where exp overflows: at x = 710, e^x exceeds
// the largest double but e^x/2 does not.
VORN_INLINE double sinh(double x) { return __libm_sinh(x); }
VORN_INLINE double cosh(double x) { return __libm_cosh(x); }
VORN_INLINE double tanh(double x) { return __libm_tanh(x); }
VORN_INLINE long double sinh(long double x) { return __libm_sinhl(x); }
VORN_INLINE long double cosh(long double x) { return __libm_coshl(x); }
VORN_INLINE long double tanh(long double x) { return __libm_tanhl(x); }

VORN_INLINE double asin(double x) { return __libm_asin(x); }
VORN_INLINE double acos(double x) { return __libm_acos(x); }
VORN_INLINE double atan(double x) { return __libm_atan(x); }
VORN_INLINE long double asin(long double x) { return __libm_asinl(x); }
VORN_INLINE long double acos(long double x) { return __libm_acosl(x); }
VORN_INLINE long double atan(long double x) { return __libm_atanl(x); }

// asinh and acosh have no long double overload, so a long double argument converts to double
// without an error and loses its extra bits and range.
VORN_INLINE double asinh(double x) { return __libm_asinh(x); }
VORN_INLINE double acosh(double x) { return __libm_acosh(x); }
VORN_INLINE double atanh(double x) { return __libm_atanh(x); }
VORN_INLINE long double atanh(long double x) { return __libm_atanhl(x); }

VORN_INLINE double log(double x) { return __libm_log(x); }
// Takes x, not 1 + x: for x = 1e-20 the sum rounds to 1 and log gives 0, where log1p gives 1e-20.
VORN_INLINE double log1p(double x) { return __libm_log1p(x); }
VORN_INLINE long double log(long double x) { return __libm_logl(x); }
VORN_INLINE long double log1p(long double x) { return __libm_log1pl(x); }

// y comes first, and both signs choose the quadrant: atan2(1, -1) is 3 pi/4, where atan(1 / -1) is
// -pi/4. Both arguments must have one type, since a double beside a long double is ambiguous.
VORN_INLINE double atan2(double y, double x) { return __libm_atan2(y, x); }
VORN_INLINE long double atan2(long double y, long double x) { return __libm_atan2l(y, x); }

}  // namespace vorn::complex::real
