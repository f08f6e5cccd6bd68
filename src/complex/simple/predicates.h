// Tests on the encoding of a part, which give 1 or 0. In the names, p and n are the signs of an
// infinity, and nz is "not zero".
#pragma once

#include "fp/attributes.h"

VORN_EXPORT int __libm_internal_isinf(double x);
VORN_EXPORT int __libm_internal_ispinf(double x);
VORN_EXPORT int __libm_internal_isninf(double x);
VORN_EXPORT int __libm_internal_isnan(double x);
VORN_EXPORT int __libm_internal_iszero(double x);
VORN_EXPORT int __libm_internal_isposzero(double x);
VORN_EXPORT int __libm_internal_isnegzero(double x);
VORN_EXPORT int __libm_internal_isfinite(double x);
VORN_EXPORT int __libm_internal_isnzfinite(double x);
