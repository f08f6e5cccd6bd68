/* Exact operations, roots, integer powers and special functions in binary128. */
#ifndef VORN_QUAD_H
#define VORN_QUAD_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Exact operations and predicates */

vorn_quad __ceilq(vorn_quad x) VORN_NOTHROW;
vorn_quad __floorq(vorn_quad x) VORN_NOTHROW;
vorn_quad __truncq(vorn_quad x) VORN_NOTHROW;
vorn_quad __roundq(vorn_quad x) VORN_NOTHROW;
vorn_quad __nearbyintq(vorn_quad x) VORN_NOTHROW;
vorn_quad __rintq(vorn_quad x) VORN_NOTHROW;
vorn_quad __modfq(vorn_quad x, vorn_quad* integral) VORN_NOTHROW;
long __lrintq(vorn_quad x) VORN_NOTHROW;
long __lroundq(vorn_quad x) VORN_NOTHROW;
long long __llrintq(vorn_quad x) VORN_NOTHROW;
long long __llroundq(vorn_quad x) VORN_NOTHROW;

int __ilogbq(vorn_quad x) VORN_NOTHROW;
vorn_quad __logbq(vorn_quad x) VORN_NOTHROW;
vorn_quad __frexpq(vorn_quad x, int* exponent) VORN_NOTHROW;
vorn_quad __ldexpq(vorn_quad x, int n) VORN_NOTHROW;
vorn_quad __scalbnq(vorn_quad x, int n) VORN_NOTHROW;
vorn_quad __scalblnq(vorn_quad x, long n) VORN_NOTHROW;

/* x * 2^y for an integral y; NaN for any other. */
vorn_quad __scalbq(vorn_quad x, vorn_quad y) VORN_NOTHROW;

/* x scaled into [1, 2) by a power of two. */
vorn_quad __significandq(vorn_quad x) VORN_NOTHROW;

vorn_quad __nextafterq(vorn_quad x, vorn_quad y) VORN_NOTHROW;
vorn_quad __nexttowardq(vorn_quad x, long double y) VORN_NOTHROW;

/* nexttowardf, nexttoward and nexttowardl where long double is binary128. */
float __libm128_nexttoward128f(float x, vorn_quad y) VORN_NOTHROW;
double __libm128_nexttoward128(double x, vorn_quad y) VORN_NOTHROW;
vorn_quad __libm128_nexttoward128l(vorn_quad x, vorn_quad y) VORN_NOTHROW;

vorn_quad __fabsq(vorn_quad x) VORN_NOTHROW;
vorn_quad __copysignq(vorn_quad x, vorn_quad y) VORN_NOTHROW;
vorn_quad __fmaxq(vorn_quad x, vorn_quad y) VORN_NOTHROW;
vorn_quad __fminq(vorn_quad x, vorn_quad y) VORN_NOTHROW;
vorn_quad __fdimq(vorn_quad x, vorn_quad y) VORN_NOTHROW;
vorn_quad __fmaq(vorn_quad x, vorn_quad y, vorn_quad z) VORN_NOTHROW;
vorn_quad __nanq(const char* tag) VORN_NOTHROW;

/* The macros of <math.h> as functions. __isinfq is -1 for a negative infinity. */
int __fpclassifyq(vorn_quad x) VORN_NOTHROW;
int __isfiniteq(vorn_quad x) VORN_NOTHROW;
int __isinfq(vorn_quad x) VORN_NOTHROW;
int __isnanq(vorn_quad x) VORN_NOTHROW;
int __isnormalq(vorn_quad x) VORN_NOTHROW;
int __signbitq(vorn_quad x) VORN_NOTHROW;
int __isgreaterq(vorn_quad x, vorn_quad y) VORN_NOTHROW;
int __isgreaterequalq(vorn_quad x, vorn_quad y) VORN_NOTHROW;
int __islessq(vorn_quad x, vorn_quad y) VORN_NOTHROW;
int __islessequalq(vorn_quad x, vorn_quad y) VORN_NOTHROW;
int __islessgreaterq(vorn_quad x, vorn_quad y) VORN_NOTHROW;
int __isunorderedq(vorn_quad x, vorn_quad y) VORN_NOTHROW;

/* Roots, remainders and powers */

/* These round to nearest in every rounding direction, and report errors through errno alone. */

vorn_quad __sqrtq(vorn_quad x) VORN_NOTHROW;

/* 1 / sqrt(x) */
vorn_quad __rsqrtq(vorn_quad x) VORN_NOTHROW;

/* The nearest integer, with halfway cases away from zero. */
vorn_quad __nintq(vorn_quad x) VORN_NOTHROW;

vorn_quad __fmodq(vorn_quad x, vorn_quad y) VORN_NOTHROW;
vorn_quad __remainderq(vorn_quad x, vorn_quad y) VORN_NOTHROW;

/* The same as __remainderq. */
vorn_quad __dremq(vorn_quad x, vorn_quad y) VORN_NOTHROW;

/* *quotient receives the sign of x/y and the low 30 bits of its magnitude, rounded to nearest. */
vorn_quad __remquoq(vorn_quad x, vorn_quad y, int* quotient) VORN_NOTHROW;

/* x^n, under two names. The error grows with n, by up to an ulp for every 2^11. */
vorn_quad __powiq(vorn_quad x, int n) VORN_NOTHROW;
vorn_quad __powi_eq(vorn_quad x, int n) VORN_NOTHROW;

/* x^y with the domain of e^(y ln x): a negative x, 0^0 and inf^0 are invalid. */
vorn_quad __pow_eq(vorn_quad x, vorn_quad y) VORN_NOTHROW;

/* Special functions */

/* These too round to nearest in every rounding direction, and report errors through errno alone. */

/* Bessel functions of the first and the second kind. The time of the last two grows with n. */
vorn_quad __j0q(vorn_quad x) VORN_NOTHROW;
vorn_quad __j1q(vorn_quad x) VORN_NOTHROW;
vorn_quad __y0q(vorn_quad x) VORN_NOTHROW;
vorn_quad __y1q(vorn_quad x) VORN_NOTHROW;
vorn_quad __jnq(int n, vorn_quad x) VORN_NOTHROW;
vorn_quad __ynq(int n, vorn_quad x) VORN_NOTHROW;

vorn_quad __erfq(vorn_quad x) VORN_NOTHROW;
vorn_quad __erfcq(vorn_quad x) VORN_NOTHROW;

/* e^(x^2) erfc(x) */
vorn_quad __erfcxq(vorn_quad x) VORN_NOTHROW;

/* ln |gamma(x)|, under three names. *sign receives the sign of gamma(x), as 1 or -1. */
vorn_quad __lgammaq_r(vorn_quad x, int* sign) VORN_NOTHROW;
vorn_quad __gammaq_r(vorn_quad x, int* sign) VORN_NOTHROW;
vorn_quad ____lgammaq(vorn_quad x, int* sign) VORN_NOTHROW;

/* The same under two names, with the sign left in both of these variables, for all threads. */
vorn_quad __lgammaq(vorn_quad x) VORN_NOTHROW;
vorn_quad __gammaq(vorn_quad x) VORN_NOTHROW;
extern int __signgamq;
extern int signgamq;

/* gamma(x), as __expq of its logarithm. That step follows the rounding direction and reports range
   errors. The error in ulps is about as large as the logarithm. */
vorn_quad __tgammaq(vorn_quad x) VORN_NOTHROW;

VORN_END_DECLARATIONS

#endif
