/* Operations whose results are exact, or rounded once. */
#ifndef VORN_EXACT_H
#define VORN_EXACT_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Rounding to integral values and to integers */

double ceil(double x) VORN_NOTHROW;
float ceilf(float x) VORN_NOTHROW;
long double ceill(long double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_ceil, __libm_ceil_ex, __libm_ceil_e7, __libm_ceil_y8, __bwr_ceil,
    *__libm_ceil_chosen_core_func;
VORN_FORMS(float(float)) __libm_ceilf, __libm_ceilf_ex, __libm_ceilf_e7, __libm_ceilf_y8,
    __bwr_ceilf, *__libm_ceilf_chosen_core_func;

double floor(double x) VORN_NOTHROW;
float floorf(float x) VORN_NOTHROW;
long double floorl(long double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_floor, __libm_floor_ex, __libm_floor_e7, __libm_floor_y8,
    __bwr_floor, *__libm_floor_chosen_core_func;
VORN_FORMS(float(float)) __libm_floorf, __libm_floorf_ex, __libm_floorf_e7, __libm_floorf_y8,
    __bwr_floorf, *__libm_floorf_chosen_core_func;

double trunc(double x) VORN_NOTHROW;
float truncf(float x) VORN_NOTHROW;
long double truncl(long double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_trunc, __libm_trunc_ex, __libm_trunc_e7, __libm_trunc_y8,
    __bwr_trunc, *__libm_trunc_chosen_core_func;
VORN_FORMS(float(float)) __libm_truncf, __libm_truncf_ex, __bwr_truncf;

double round(double x) VORN_NOTHROW;
float roundf(float x) VORN_NOTHROW;
long double roundl(long double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_round, __libm_round_ex, __libm_round_y8, __bwr_round,
    *__libm_round_chosen_core_func;
VORN_FORMS(float(float)) __libm_roundf, __libm_roundf_ex, __libm_roundf_y8, __bwr_roundf,
    *__libm_roundf_chosen_core_func;

double rint(double x) VORN_NOTHROW;
float rintf(float x) VORN_NOTHROW;
long double rintl(long double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_rint, __libm_rint_ex, __libm_rint_y8, __bwr_rint,
    *__libm_rint_chosen_core_func;
VORN_FORMS(float(float)) __libm_rintf, __libm_rintf_ex, __libm_rintf_y8, __bwr_rintf,
    *__libm_rintf_chosen_core_func;

double nearbyint(double x) VORN_NOTHROW;
float nearbyintf(float x) VORN_NOTHROW;
long double nearbyintl(long double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_nearbyint, __libm_nearbyint_ex, __libm_nearbyint_e7,
    __libm_nearbyint_y8, __bwr_nearbyint, *__libm_nearbyint_chosen_core_func;
VORN_FORMS(float(float)) __libm_nearbyintf, __libm_nearbyintf_ex, __libm_nearbyintf_e7,
    __libm_nearbyintf_y8, __bwr_nearbyintf, *__libm_nearbyintf_chosen_core_func;
VORN_FORMS(long double(long double)) __libm_nearbyintl, __libm_nearbyintl_ex;

long lrint(double x) VORN_NOTHROW;
long lrintf(float x) VORN_NOTHROW;
long lrintl(long double x) VORN_NOTHROW;
VORN_FORMS(long(double)) __libm_lrint, __libm_lrint_ex, __libm_lrint_e7, __bwr_lrint,
    *__libm_lrint_chosen_core_func;
VORN_FORMS(long(float)) __libm_lrintf, __libm_lrintf_ex, __libm_lrintf_e7, __bwr_lrintf,
    *__libm_lrintf_chosen_core_func;

long long llrint(double x) VORN_NOTHROW;
long long llrintf(float x) VORN_NOTHROW;
long long llrintl(long double x) VORN_NOTHROW;
VORN_FORMS(long long(double)) __libm_llrint, __libm_llrint_ex, __libm_llrint_e7, __bwr_llrint,
    *__libm_llrint_chosen_core_func;
VORN_FORMS(long long(float)) __libm_llrintf, __libm_llrintf_ex, __libm_llrintf_e7, __bwr_llrintf,
    *__libm_llrintf_chosen_core_func;

long lround(double x) VORN_NOTHROW;
long lroundf(float x) VORN_NOTHROW;
long lroundl(long double x) VORN_NOTHROW;
VORN_FORMS(long(double)) __libm_lround, __libm_lround_ex, __libm_lround_e7, __bwr_lround,
    *__libm_lround_chosen_core_func;
VORN_FORMS(long(float)) __libm_lroundf, __libm_lroundf_ex, __libm_lroundf_e7, __bwr_lroundf,
    *__libm_lroundf_chosen_core_func;

long long llround(double x) VORN_NOTHROW;
long long llroundf(float x) VORN_NOTHROW;
long long llroundl(long double x) VORN_NOTHROW;
VORN_FORMS(long long(double)) __libm_llround, __libm_llround_ex, __libm_llround_e7, __bwr_llround,
    *__libm_llround_chosen_core_func;
VORN_FORMS(long long(float)) __libm_llroundf, __libm_llroundf_ex, __libm_llroundf_e7,
    __bwr_llroundf, *__libm_llroundf_chosen_core_func;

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
