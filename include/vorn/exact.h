/* Operations whose results are exact, or rounded once. */
#ifndef VORN_EXACT_H
#define VORN_EXACT_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Rounding to integral values and to integers */

/* Sign, magnitude and difference */

double fabs(double x) VORN_NOTHROW;
float fabsf(float x) VORN_NOTHROW;
long double fabsl(long double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_fabs, __libm_fabs_ex, __bwr_fabs;
VORN_FORMS(float(float)) __libm_fabsf, __libm_fabsf_ex, __bwr_fabsf;
VORN_FORMS(long double(long double)) __libm_fabsl, __libm_fabsl_ex;

/* Scaling, decomposition and neighbours */

double ldexp(double x, int n) VORN_NOTHROW;
float ldexpf(float x, int n) VORN_NOTHROW;
long double ldexpl(long double x, int n) VORN_NOTHROW;
VORN_FORMS(double(double, int)) __libm_ldexp, __libm_ldexp_ex, __libm_ldexp_e7, __bwr_ldexp,
    *__libm_ldexp_chosen_core_func;
VORN_FORMS(float(float, int)) __libm_ldexpf, __libm_ldexpf_ex, __bwr_ldexpf;

double scalbn(double x, int n) VORN_NOTHROW;
float scalbnf(float x, int n) VORN_NOTHROW;
long double scalbnl(long double x, int n) VORN_NOTHROW;
VORN_FORMS(double(double, int)) __libm_scalbn, __libm_scalbn_ex, __libm_scalbn_e7, __bwr_scalbn,
    *__libm_scalbn_chosen_core_func;
VORN_FORMS(float(float, int)) __libm_scalbnf, __libm_scalbnf_ex, __bwr_scalbnf;

double scalbln(double x, long n) VORN_NOTHROW;
float scalblnf(float x, long n) VORN_NOTHROW;
long double scalblnl(long double x, long n) VORN_NOTHROW;
VORN_FORMS(double(double, long)) __libm_scalbln, __libm_scalbln_ex, __libm_scalbln_e7,
    __bwr_scalbln, *__libm_scalbln_chosen_core_func;
VORN_FORMS(float(float, long)) __libm_scalblnf, __libm_scalblnf_ex, __bwr_scalblnf;

double frexp(double x, int* exponent) VORN_NOTHROW;
float frexpf(float x, int* exponent) VORN_NOTHROW;
long double frexpl(long double x, int* exponent) VORN_NOTHROW;
VORN_FORMS(double(double, int*)) __libm_frexp, __libm_frexp_ex, __libm_frexp_e7, __bwr_frexp,
    *__libm_frexp_chosen_core_func;
VORN_FORMS(float(float, int*)) __libm_frexpf, __libm_frexpf_ex, __bwr_frexpf;
VORN_FORMS(long double(long double, int*)) __libm_frexpl, __libm_frexpl_ex;

double nan(const char* tag) VORN_NOTHROW;
float nanf(const char* tag) VORN_NOTHROW;
long double nanl(const char* tag) VORN_NOTHROW;

/* Remainders */

/* Fused multiply-add */

VORN_END_DECLARATIONS

#endif
